#include "engine/storage/AtomicFile.h"
#include "engine/storage/Door.h"
#include "engine/storage/PlayerStore.h"
#include "phone/services/StoreLedger.h"
#include "platform/store/QvStoreManager.h"
#include "shop/ShopTest.h"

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

void StoreAnswers(std::string_view id, QvTransactionState state,
                  QvPurchaseValidationState validation = QvPurchaseValidationState::Valid) {
    PurchaseCallbackInfo info;
    info.productID = Product(id);
    info.transactionState = state;
    info.validationState = validation;
    QvStoreManager::OnPurchaseSuccessful(info);
}

TEST_F(ShopTest, WhatCannotBeBoughtIsRefusedOnceAndCostsNothing) {
    StatisticsManager::AddCoins(499);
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

TEST_F(ShopTest, TheExactPriceBuysAndIsReported) {
    StatisticsManager::AddCoins(2000);
    EXPECT_TRUE(Buy("skin_shaggy", CurrencyType::Coins)->at(0)->IsSuccessful());
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(CustomPlayerPrefs::GetBool("org.floefling.game.iap.skin_shaggy", false));
    EXPECT_EQ(Parameter("spend_ingame_currency", "currency_amount"), AnalyticsValue(2000));
    EXPECT_EQ(Parameter("spend_ingame_currency", "content_class"), AnalyticsValue("Penguin"s));

    ShopManager::FindItem("skin_shaggy")->SetIsBought(false);
    EXPECT_TRUE(ShopManager::FindItem("skin_shaggy")->IsBought());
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
    StatisticsManager::AddCoins(2000);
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

}  // namespace
