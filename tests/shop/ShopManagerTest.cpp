#include "engine/storage/AtomicFile.h"
#include "engine/storage/Door.h"
#include "engine/storage/PlayerStore.h"
#include "flight/consumables/ConsumableInfo.h"
#include "flight/consumables/ConsumablesManager.h"
#include "frame/data/Settlement.h"
#include "harness/Grant.h"
#include "phone/screen/PhoneScreen.h"
#include "phone/services/StoreLedger.h"
#include "platform/store/QvStoreManager.h"
#include "shop/ShopTest.h"
#include "shop/items/MiniBankInfo.h"
#include "shop/items/SaveMeInfo.h"
#include "shop/items/ShopItemSubscription.h"
#include "shop/items/SkinShopInfo.h"
#include "shop/shops/OrderBook.h"

namespace {

using enum QvTransactionState;
using namespace std::string_literals;

/// Set while the test hands orders over itself.
bool IsGranting = false;

std::string Product(std::string_view id) {
    return ShopManager::FindItem(id)->BundleProductID();
}

/// As the store does at a start, with the purchase data that it gave each order before.
void HandOverAgain(const std::vector<std::string>& orders) {
    IsGranting = true;
    for (const std::string& data : orders) {
        PurchaseCallbackInfo info{Product("coins_stack"), "", "", Purchased, QvPurchaseValidationState::Valid};
        info.dataAndroid.purchaseDataJson = data;
        QvStoreManager::OnPurchaseSuccessful(info);
    }
}

/// Orders as a store hands them over, of exactly `bytes` with a space between each.
std::vector<std::string> OrdersOfLength(std::size_t bytes) {
    std::vector<std::string> orders;
    for (std::size_t left = bytes; left > 0;) {
        std::string order = fmt::format("order-{:08}", orders.size());
        if (left < 2 * order.size() + 2) order.resize(left, 'x');
        left -= std::min(left, order.size() + 1);
        orders.push_back(std::move(order));
    }
    return orders;
}

std::vector<std::string> PurchaseDataOf(std::span<const std::string> orders) {
    std::vector<std::string> data;
    for (const std::string& order : orders) data.push_back(StoreLedger::PurchaseData(Product("coins_stack"), order));
    return data;
}

void StoreAnswers(std::string_view id, QvTransactionState state,
                  QvPurchaseValidationState validation = QvPurchaseValidationState::Valid) {
    PurchaseCallbackInfo info;
    info.productID = Product(id);
    info.transactionState = state;
    info.validationState = validation;
    QvStoreManager::OnPurchaseSuccessful(info);
}

TEST_F(ShopTest, WhatCannotBeBoughtIsRefusedOnceAndCostsNothing) {
    Grant([](const Settling& settling) { StatisticsManager::AddCoins(499, settling); });
    using enum CurrencyType;
    for (const auto& [id, currency] : {std::pair("no_such_item", Coins),
                                       {"save_me", None},
                                       {"save_me", Roulette},
                                       {"save_me", Free},
                                       {"save_me", Real},
                                       {"save_me", Coins},
                                       {"noads", Coins}}) {
        const Answers answers = Buy(id, currency);
        ASSERT_EQ(answers->size(), 1u) << id;
        EXPECT_FALSE(answers->front()) << id;
    }
    EXPECT_EQ(ShopTest::Coins(), 499);
}

// The flows of these shops are played by no campaign, because nothing is sold in them: an item priced so needs a flow
// file in tests/campaigns/pays-flows.
TEST_F(ShopTest, NothingIsSoldForGemsOrRisingCoins) {
    std::vector<const ShopItem*> items{
        ShopManager::SaveMeInfoValue(), ShopManager::CachedNoAds(), ShopManager::CachedStoreItemSubscriptionWeek(),
        ShopManager::CachedStoreItemSubscriptionMonth(), ShopManager::CachedStoreItemSubscriptionYear()};
    for (const auto* item : ShopManager::Consumables()) items.push_back(item);
    for (const auto* item : ShopManager::SkinShopInfos()) items.push_back(item);
    for (const bool isVip : {false, true}) {
        for (const auto* item : isVip ? ShopManager::MiniBankVipInfos() : ShopManager::MiniBankInfos())
            items.push_back(item);
    }
    for (const ShopItem* item : items) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->PriceIn(CurrencyType::Gems), nullptr) << item->ShopItemID();
        EXPECT_EQ(item->PriceIn(CurrencyType::CoinsLerp), nullptr) << item->ShopItemID();
    }
}

TEST_F(ShopTest, TheExactPriceBuysAndIsReported) {
    Grant([](const Settling& settling) { StatisticsManager::AddCoins(2000, settling); });
    EXPECT_TRUE(Buy("skin_shaggy", CurrencyType::Coins)->at(0)->IsSuccessful());
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(CustomPlayerPrefs::GetBool("org.floefling.game.iap.skin_shaggy", false));
    EXPECT_EQ(Parameter("spend_ingame_currency", "currency_amount"), AnalyticsValue(2000));
    EXPECT_EQ(Parameter("spend_ingame_currency", "content_class"), AnalyticsValue("Penguin"s));
}

// Whatever gives the player something takes the token of a settlement under way, which only Settle makes: a grant
// outside one does not compile.
static_assert(!std::is_default_constructible_v<Settling> && !std::is_copy_constructible_v<Settling>);
static_assert(!std::is_invocable_v<decltype(&StatisticsManager::AddCoins), int> &&
              std::is_invocable_v<decltype(&StatisticsManager::AddCoins), int, const Settling&>);
static_assert(!std::is_invocable_v<decltype(&StatisticsManager::AddGems), int>);
static_assert(!std::is_invocable_v<decltype(&ConsumableObject::AddCount), ConsumableObject&, int>);
static_assert(!std::is_invocable_v<decltype(&ConsumableObject::SetCount), ConsumableObject&, int>);
static_assert(!std::is_invocable_v<decltype(&ShopItem::PurchaseComplete), ShopItem&> &&
              std::is_invocable_v<decltype(&ShopItem::PurchaseComplete), ShopItem&, const Settling&>);
static_assert(!std::is_invocable_v<decltype(&ShopItem::OpenShopItem), ShopItem&>);

// Within a settlement every grant gives.
TEST_F(ShopTest, EveryGrantGivesWithinASettlement) {
    ConsumableObject& heart = *ConsumablesManager::Instance()->Find(ConsumablesType::Heart);
    ConsumableObject& magnet = *ConsumablesManager::Instance()->Find(ConsumablesType::Magnet);
    const std::pair<const char*, Settlement::Step> grants[] = {
        {"coins", [](const Settling& settling) { StatisticsManager::AddCoins(10, settling); }},
        {"gems", [](const Settling& settling) { StatisticsManager::AddGems(10, settling); }},
        {"a heart", [&](const Settling& settling) { heart.AddCount(1, settling); }},
        {"a magnet", [&](const Settling& settling) { magnet.SetCount(magnet.Count() + 1, settling); }},
        {"a skin", [](const Settling& settling) { ShopManager::FindItem("skin_shaggy")->PurchaseComplete(settling); }},
        {"hearts bought", [](const Settling& settling) { ShopManager::FindItem("heart")->PurchaseComplete(settling); }},
        {"a magnet bought",
         [](const Settling& settling) { ShopManager::FindItem("magnet")->PurchaseComplete(settling); }},
        {"no adverts", [](const Settling& settling) { ShopManager::CachedNoAds()->PurchaseComplete(settling); }},
        {"a plan", [](const Settling& settling) { ShopManager::FindItem("diamondweek")->PurchaseComplete(settling); }},
    };
    const auto held = [&] {
        return std::vector{StatisticsManager::Coins(),
                           StatisticsManager::Gems(),
                           heart.Count(),
                           magnet.Count(),
                           int{ShopManager::FindItem("skin_shaggy")->IsBought()},
                           int{ShopManager::CachedNoAds()->IsBought()},
                           int{ShopManager::FindItem("diamondweek")->IsBought()}};
    };
    const std::vector<int> before = held();
    for (const auto& [what, grant] : grants) Grant(grant);
    EXPECT_NE(held(), before);
    EXPECT_EQ(StatisticsManager::Coins(), before[0] + 10);
    EXPECT_GT(heart.Count(), before[2]);
}

// The buyer is answered within the grant: for one that is undone, the club's popup stays to be tried again, and its
// report of the plan, the analytics and the store's reports hear nothing.
TEST_F(ShopTest, APlanWhoseGrantIsUndoneLeavesTheClubOpenAndTellsNothing) {
    GUIManager::ShowPopup(PopupType::Subscription);
    Wait(1);
    SetSettlementStrike(SettlementStrike{"store", "goods", true});
    Tap("Month");
    Tap("Buy");
    Until("error Nothing of store is kept");
    Wait(1);
    SetSettlementStrike(std::nullopt);
    EXPECT_EQ(Trace::Count("subscription_button_done"), 0);
    EXPECT_EQ(Trace::Count("total_purchases_count"), 0);
    EXPECT_EQ(Trace::Count("analytics transaction"), 0);
    ASSERT_NE(GUIManager::ActivePopup(), nullptr);
    EXPECT_EQ(GUIManager::ActivePopup()->TypePopup(), PopupType::Subscription);
    EXPECT_FALSE(ShopManager::FindItem("diamondmonth")->IsBought());
}

TEST_F(ShopTest, TheStoreSellsEveryRealMoneyItemOfTheCatalogue) {
    EXPECT_EQ(Trace::Count("answer product"), 13);
    for (const std::string& line : Trace::Lines()) {
        if (line.starts_with("answer product")) {
            EXPECT_TRUE(line.ends_with("true)")) << line;
        }
    }
}

TEST_F(ShopTest, EachAnswerOfTheStoreReachesOnlyThoseWhoAskedForThatProduct) {
    const Answers first = Buy("coins_handful", CurrencyType::Real);
    const Answers again = Buy("coins_handful", CurrencyType::Real);
    const Answers other = Buy("coins_stack", CurrencyType::Real);
    EXPECT_EQ(Trace::Count("QvStoreManagerPurchaseProduct"), 2);

    StoreAnswers("noads", Restored);
    EXPECT_TRUE(ShopManager::CachedNoAds()->IsBought());
    QvStoreManager::OnPurchaseFailed(Product("coins_stack"), "");
    EXPECT_TRUE(first->empty());

    StoreAnswers("coins_handful", Purchased);
    QvStoreManager::OnPurchaseFailed(Product("coins_handful"), "");
    for (const auto& [answers, state] : {std::pair(first, Purchased), {again, Purchased}, {other, Failed}}) {
        ASSERT_EQ(answers->size(), 1u);
        EXPECT_EQ(answers->front()->transactionState, state);
    }
    EXPECT_EQ(Coins(), 2200);
}

TEST_F(ShopTest, AFailedOrForgedPurchaseGrantsAndCountsNothing) {
    using enum QvPurchaseValidationState;
    for (const auto& [state, validation] : {std::pair(Failed, Valid), {Purchased, Invalid}}) {
        const Answers answers = Buy("coins_chest", CurrencyType::Real);
        StoreAnswers("coins_chest", state, validation);
        ASSERT_EQ(answers->size(), 1u);
        EXPECT_FALSE(answers->front()->IsSuccessful());
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(StatisticsManager::TotalPurchaseCount(), 0);
}

TEST_F(ShopTest, OnlyPaidPurchasesAreCountedAndOnlyTheFirstThreeAnnounced) {
    StoreAnswers("diamondweek", Purchased);  // A trial.
    StoreAnswers("noads", Restored);
    StoreAnswers("noads", RePurchased);
    EXPECT_EQ(StatisticsManager::TotalPurchaseCount(), 0);

    StoreAnswers("diamondmonth", Purchased);
    EXPECT_EQ(Trace::Count("analytics transaction"), 0);
    for (const char* pack : {"coins_handful", "coins_stack", "coins_case"}) StoreAnswers(pack, Purchased);

    EXPECT_EQ(Trace::Count("analytics transaction"), 3);
    EXPECT_EQ(Trace::Count("analytics purchase_"), 3);
    EXPECT_EQ(Parameter("purchase_first", "product_id"), AnalyticsValue("diamondmonth"s));
    EXPECT_EQ(Parameter("purchase_third", "product_id"), AnalyticsValue("coins_stack"s));
    EXPECT_EQ(StatisticsManager::TotalPurchaseCount(), 4);
    EXPECT_EQ(StatisticsManager::TotalSpendBucks(), 15 + 2 + 5 + 10);
}

// The store hands an order over until the game acknowledges it, which the game does once a save holds the order. So
// while no save can be made, the game must remember every order that it has granted, however many.
TEST_F(ShopTest, EveryOrderPaysOnceHoweverManyWaitWhileNothingCanBeSaved) {
    constexpr int Orders = 60;
    // The save cannot be written, but the store's ledger can.
    Door::SetStrike({.at = 1, .isFromThenOn = true, .fault = Door::Fault::NoSpace, .only = "prefs."});
    std::vector<std::string> orders;
    QvStoreManager::OnPurchaseSuccessful.Add([&](const PurchaseCallbackInfo& info) {
        if (!IsGranting) orders.push_back(info.dataAndroid.purchaseDataJson);
    });
    for (int order = 0; order < Orders; ++order) BuyInStore("coins_stack");
    ASSERT_EQ(orders.size(), std::size_t{Orders});
    EXPECT_EQ(StatisticsManager::TotalPurchaseCount(), Orders);
    EXPECT_EQ(StoreLedger::Load().Pending().size(), std::size_t{Orders});

    // Handed over again, as at a start, none pays again.
    const int coins = Coins();
    HandOverAgain(orders);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(StatisticsManager::TotalPurchaseCount(), Orders);

    // Once a save holds them, the store hears of every one.
    Door::ClearStrike();
    BuyInStore("coins_stack");
    EXPECT_THAT(StoreLedger::Load().Pending(), testing::IsEmpty());
    EXPECT_EQ(PlayerStore::GetString("granted_orders"), "");
}

// Whatever a purchase's goods ask of the save, by coins or from the store, the disk holds the price, the goods and the
// order together, or none of them.
TEST_F(ShopTest, NoSaveHoldsAPurchaseByHalves) {
    Grant([](const Settling& settling) { StatisticsManager::AddCoins(2000, settling); });
    ASSERT_TRUE(CustomPlayerPrefs::Save());
    std::vector<std::string> seen;
    ShopItem::OnItemPurchased.Add([&] {
        CustomPlayerPrefs::Save();
        seen.push_back(AtomicFile::Read(Application::UserFolder() / "prefs.json").value_or("missing"));
    });
    EXPECT_TRUE(Buy("skin_shaggy", CurrencyType::Coins)->at(0)->IsSuccessful());
    BuyInStore("coins_stack");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_THAT(seen[0], testing::HasSubstr(R"("coins_count": 2000)"));
    EXPECT_THAT(seen[1], testing::HasSubstr(R"("coins_count": 0)"));
    EXPECT_THAT(seen[1], testing::Not(testing::HasSubstr(R"("total_purchases_count": 1)")));
    EXPECT_EQ(StatisticsManager::TotalPurchaseCount(), 1);
}

// A store that loses what it has written, as after a crash of its own, hands over again the orders that it had been
// told of, however many: an old save's list of them too. None pays twice.
TEST_F(ShopTest, NoOrderPaysTwiceHoweverManyAcknowledgementsTheStoreLoses) {
    constexpr int Orders = 57;
    std::vector<std::string> orders;
    for (int order = 1; order <= 50; ++order) orders.push_back(fmt::format("purchase-1700000000-{}", order));
    PlayerStore::SetString("acknowledged_orders", fmt::format("{}", fmt::join(orders, " ")));
    for (std::string& order : orders) order = StoreLedger::PurchaseData(Product("coins_stack"), order);
    QvStoreManager::OnPurchaseSuccessful.Add([&](const PurchaseCallbackInfo& info) {
        if (!IsGranting) orders.push_back(info.dataAndroid.purchaseDataJson);
    });
    for (int order = 0; order < Orders; ++order) BuyInStore("coins_stack");
    ASSERT_EQ(orders.size(), std::size_t{50 + Orders});
    EXPECT_THAT(StoreLedger::Load().Pending(), testing::IsEmpty());

    const int coins = Coins();
    HandOverAgain(orders);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(StatisticsManager::TotalPurchaseCount(), Orders);
}

// A save from before the book whose list of acknowledged orders is near the most that one text holds, and one
// acknowledgement that the store could not write down: the next purchase must neither throw away the list nor let
// the store's orders pay again when it hands them over.
TEST_F(ShopTest, NoOrderPaysTwiceWhenTheOrdersOfAnOldSaveFillTheirText) {
    // The first order is granted, and the store cannot write down its acknowledgement.
    {
        Object striker;
        ShopItem::OnItemPurchased.Add(&striker, [] {
            Door::SetStrike({.at = 1, .isFromThenOn = true, .fault = Door::Fault::NoSpace, .only = "phone-"});
        });
        BuyInStore("coins_stack");
        ShopItem::OnItemPurchased.RemoveAll(&striker);
    }
    Door::ClearStrike();
    const std::string first = PlayerStore::GetString("granted_orders");
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.find(' '), std::string::npos);

    // Room left in the old list for exactly two more orders of that length: the sum of the old lists, spaces left out,
    // let the second order in, and the list then grew one byte past what a text holds.
    std::vector<std::string> orders = OrdersOfLength(StoredRule::DocumentLongest - 2 * first.size() - 1);
    PlayerStore::SetString("acknowledged_orders", fmt::format("{}", fmt::join(orders, " ")));
    std::vector<std::string> seen;
    QvStoreManager::OnPurchaseSuccessful.Add([&](const PurchaseCallbackInfo& info) {
        if (!IsGranting) seen.push_back(info.dataAndroid.purchaseDataJson);
    });
    BuyInStore("coins_stack");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_THAT(StoreLedger::Load().Pending(), testing::IsEmpty());

    const int coins = Coins();
    const int purchases = StatisticsManager::TotalPurchaseCount();
    std::vector<std::string> all = PurchaseDataOf(orders);
    all.push_back(StoreLedger::PurchaseData(Product("coins_stack"), first));
    all.push_back(seen.front());
    HandOverAgain(all);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(StatisticsManager::TotalPurchaseCount(), purchases);
    EXPECT_TRUE(CustomPlayerPrefs::Save());
    EXPECT_FALSE(PlayerStore::HasKey("acknowledged_orders"));
}

// Where no more orders can be written down, a purchase is refused before the store charges it, and the player hears
// why; short of that, whatever the store charges is paid for.
TEST_F(ShopTest, NoPurchaseIsChargedThatCannotBeWrittenDown) {
    std::vector<std::string> toasts;
    PhoneScreen::OnToast.Add([&](const std::string& text) { toasts.push_back(text); });
    struct Case {
        const char* name;
        std::function<void()> fill;
        bool isRefused;
    };
    const Case cases[] = {
        {"an old save's list at the most that a text holds",
         [] {
             const std::vector<std::string> orders = OrdersOfLength(StoredRule::DocumentLongest - 10);
             PlayerStore::SetString("acknowledged_orders", fmt::format("{}", fmt::join(orders, " ")));
         },
         false},
        {"the book at its room",
         [] {
             // A thousand at a time; the last of them may find no room.
             for (int batch = 0; OrderBook::HasRoom(0); ++batch) {
                 std::vector<std::string> orders;
                 for (int order = 0; order < 1000; ++order) orders.push_back(fmt::format("filled-{}-{}", batch, order));
                 (void)OrderBook::Add(orders);
             }
         },
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.fill();
        toasts.clear();
        const int coins = Coins();
        const int asked = Trace::Count("QvStoreManagerPurchaseProduct");
        const Answers answers = Buy("coins_stack", CurrencyType::Real);
        if (!each.isRefused) Tap("Buy");
        ASSERT_TRUE(RunUntil([&] { return !answers->empty(); }));
        const bool isCharged = Trace::Count("QvStoreManagerPurchaseProduct") > asked;
        EXPECT_EQ(isCharged, !each.isRefused);
        EXPECT_EQ(answers->front()->IsSuccessful(), isCharged);
        EXPECT_EQ(Coins() > coins, isCharged);
        EXPECT_EQ(toasts.size(), each.isRefused ? 1u : 0u);
        EXPECT_THAT(StoreLedger::Load().Pending(), testing::IsEmpty());
    }
    EXPECT_THAT(toasts, testing::Each(testing::HasSubstr("Nothing has been charged")));

    // An order that the store hands over with the book at its room, begun on another phone or before, pays nothing
    // and waits in the store, which hears nothing of it; the player is told why.
    toasts.clear();
    const int coins = Coins();
    const int acknowledged = Trace::Count("QvStoreManagerAcknowledgePurchase");
    const std::string elsewhere[] = {"begun-elsewhere-1"};
    HandOverAgain(PurchaseDataOf(elsewhere));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Trace::Count("QvStoreManagerAcknowledgePurchase"), acknowledged);
    EXPECT_THAT(toasts, testing::ElementsAre(testing::HasSubstr("so it stays there")));
}

// An order whose grant is undone at any step is told to no one, neither the counter nor analytics nor the store, and
// pays once when the store hands it over again, as at the next start.
TEST_F(ShopTest, AnOrderWhoseGrantIsUndoneIsToldNowhereAndPaysOnceHandedOverAgain) {
    Object counter;
    std::optional<int> shown;
    StatisticsManager::OnCoinsChanged.Add(&counter, [&](int coins) { shown = coins; });
    for (const char* step : {"price", "goods", "claim"}) {
        for (const bool isAfter : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", step, isAfter));
            const int coins = Coins();
            const int told = Trace::Count("analytics transaction");
            SetSettlementStrike(SettlementStrike{"store", step, isAfter});
            const Answers answers = Buy("coins_stack", CurrencyType::Real);
            Tap("Buy");
            ASSERT_TRUE(RunUntil([&] { return !answers->empty(); }));
            // The buyer is answered within the goods, so that what it stores of them is saved with them.
            EXPECT_EQ(answers->front()->IsSuccessful(), std::string_view(step) == "goods" && isAfter);
            EXPECT_EQ(Coins(), coins);
            EXPECT_EQ(shown.value_or(coins), coins);
            EXPECT_EQ(Trace::Count("analytics transaction"), told);
            ASSERT_EQ(StoreLedger::Load().Pending().size(), 1u);

            SetSettlementStrike(std::nullopt);
            const StoreLedger::Purchase waiting = StoreLedger::Load().Pending().front();
            HandOverAgain({StoreLedger::PurchaseData(waiting.productID, waiting.orderID)});
            EXPECT_GT(Coins(), coins);
            EXPECT_EQ(shown, Coins());
            EXPECT_EQ(Trace::Count("analytics transaction"), told + 1);
            EXPECT_THAT(StoreLedger::Load().Pending(), testing::IsEmpty());
        }
    }
    EXPECT_EQ(StatisticsManager::TotalPurchaseCount(), 6);
}

// A wallet holds at most the largest int. A grant that would pass it is refused whole, within a settlement that is
// undone and tells the player so, and a pack of coins that would is refused before the store charges it; short of the
// top, every coin is given.
TEST_F(ShopTest, NothingIsChargedOrGivenThatTheWalletCannotHold) {
    constexpr int Most = std::numeric_limits<int>::max();
    std::vector<std::string> toasts;
    PhoneScreen::OnToast.Add([&](const std::string& text) { toasts.push_back(text); });
    const auto isAboutTheWallet = testing::HasSubstr("Your wallet is too full");
    static const PayingFlow flow{"test-wallet", PayingFlow::ForDevelopment};
    struct Case {
        const char* key;
        std::function<void(int, const Settling&)> grant;
        std::function<int()> balance;
    };
    const Case grants[] = {
        {"coins_count", &StatisticsManager::AddCoins, &StatisticsManager::Coins},
        {"gems_count", &StatisticsManager::AddGems, &StatisticsManager::Gems},
    };
    for (const Case& each : grants) {
        SCOPED_TRACE(each.key);
        PlayerStore::SetInt(each.key, Most - 5);
        toasts.clear();
        EXPECT_EQ(Settle({.flow = flow,
                          .goods = [&](const Settling& settling) { each.grant(6, settling); },
                          .claim = Claim::Nothing("a test")}),
                  Settled::Undone);
        EXPECT_EQ(each.balance(), Most - 5);
        EXPECT_THAT(toasts, testing::ElementsAre(isAboutTheWallet));
        EXPECT_TRUE(IsPaid(Settle({.flow = flow,
                                   .goods = [&](const Settling& settling) { each.grant(5, settling); },
                                   .claim = Claim::Nothing("a test")})));
        EXPECT_EQ(each.balance(), Most);
    }

    // A pack, full or near the top.
    const int pack = dynamic_cast<MiniBankInfo&>(*ShopManager::FindItem("coins_stack")).CoinsGiven();
    for (const int coins : {Most, Most - pack + 1}) {
        SCOPED_TRACE(coins);
        PlayerStore::SetInt("coins_count", coins);
        toasts.clear();
        const int asked = Trace::Count("QvStoreManagerPurchaseProduct");
        const Answers answers = Buy("coins_stack", CurrencyType::Real);
        ASSERT_TRUE(RunUntil([&] { return !answers->empty(); }));
        EXPECT_FALSE(answers->front()->IsSuccessful());
        EXPECT_EQ(Trace::Count("QvStoreManagerPurchaseProduct"), asked);
        EXPECT_EQ(Coins(), coins);
        EXPECT_THAT(toasts, testing::ElementsAre(isAboutTheWallet));
    }
    EXPECT_EQ(StatisticsManager::TotalPurchaseCount(), 0);

    // One that the store hands over, begun elsewhere or before, waits in the store, which hears nothing of it, until
    // the wallet has room; then it pays once.
    toasts.clear();
    const int acknowledged = Trace::Count("QvStoreManagerAcknowledgePurchase");
    const std::string elsewhere[] = {"begun-elsewhere-1"};
    HandOverAgain(PurchaseDataOf(elsewhere));
    EXPECT_EQ(Coins(), Most - pack + 1);
    EXPECT_EQ(Trace::Count("QvStoreManagerAcknowledgePurchase"), acknowledged);
    EXPECT_EQ(StatisticsManager::TotalPurchaseCount(), 0);
    EXPECT_THAT(toasts, testing::ElementsAre(isAboutTheWallet));
    PlayerStore::SetInt("coins_count", Most - pack);
    HandOverAgain(PurchaseDataOf(elsewhere));
    HandOverAgain(PurchaseDataOf(elsewhere));
    EXPECT_EQ(Coins(), Most);
    EXPECT_EQ(StatisticsManager::TotalPurchaseCount(), 1);
    EXPECT_EQ(Trace::Count("QvStoreManagerAcknowledgePurchase"), acknowledged + 1);
}

}  // namespace
