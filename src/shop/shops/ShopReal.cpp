#include "shop/shops/ShopReal.h"

#include "engine/core/Text.h"
#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "frame/app/CustomDebug.h"
#include "frame/data/Settlement.h"
#include "frame/data/Stored.h"
#include "frame/data/json/JsonConvert.h"
#include "gui/core/LocalisationManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/analytics/QvAppsflyerManager.h"
#include "platform/analytics/QvTenjinManager.h"
#include "platform/core/QvActivity.h"
#include "platform/store/QvStoreManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/device/DeviceInfo.h"
#include "shop/items/MiniBankInfo.h"
#include "shop/items/ShopItemSubscription.h"
#include "shop/prices/ShopPriceReal.h"
#include "shop/shops/OrderBook.h"
#include "shop/subscription/SubscriptionManager.h"

using namespace AnalyticsKeys;

namespace {

template <class Item>
std::vector<std::string> ProductIDsOf(const std::vector<Ref<ShopItem>>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        if (dynamic_cast<const Item*>(item.Get())) ids.push_back(item->BundleProductID());
    }
    return ids;
}

void SendDeveloperPayload(const AdvertisingIdentifier& identifier) {
    QvStoreManager::SetPurchaseDeveloperPayload(
        {{QvStoreManager::DEVELOPER_PAYLOAD_FIELD_AF_ID, QvAppsflyerManager::QvAppsFlyerGetAppsFlyerUID()},
         {QvStoreManager::DEVELOPER_PAYLOAD_FIELD_AD_ID, identifier.id},
         {QvStoreManager::DEVELOPER_PAYLOAD_APP_VERSION, std::string(Application::Version())},
         {QvStoreManager::DEVELOPER_PAYLOAD_OS_VERSION, DeviceInfo::OperationSystemVersion()}});
}

void SendPurchaseEvents(const ShopItem& item, const std::string& transactionID) {
    if (!StatisticsManager::IsEventsSendAvailable()) return;

    const std::string product = item.BundleProductID();
    const std::string price = item.CachedShopPriceReal()->LocalizedRealPrice();
    const std::string currency = item.CachedShopPriceReal()->PriceCurrencyCode();
    AfterSettling([=] {
        QvAppsflyerManager::LogPurchase(product, currency, price, transactionID, "", "", "");
        QvTenjinManager::LogPurchase(product, currency, 1, price, transactionID, "", "");
        if (const auto amount = ParseNumber<double>(price)) EngineAnalytics::Transaction(product, *amount, currency);
    });
}

void CountPurchase(const ShopItem& item) {
    StatisticsManager::AddTotalPurchaseCount(1);
    // A tier is about a dollar.
    StatisticsManager::AddTotalSpendBucks(item.CachedShopPriceReal()->PriceTier());

    const std::pair<Stored<bool>, const char*> milestones[] = {
        {StatisticsManager::FirstPurchaseComplete, EngineAnalitics::PURCHASE_FIRST},
        {StatisticsManager::SecondPurchaseComplete, EngineAnalitics::PURCHASE_SECOND},
        {StatisticsManager::ThirdPurchaseComplete, EngineAnalitics::PURCHASE_THIRD}};
    for (const auto& [isReached, eventName] : milestones) {
        if (isReached) continue;
        isReached = true;
        AfterSettling([name = eventName, id = item.ShopItemID()] {
            StatisticsManager::SendAnalytics(name,
                                             {{ParametersKeys::MINUTES_IN_GAME, StatisticsManager::MinutesInGame()},
                                              {ParametersKeys::PRODUCT_ID, id}});
        });
        return;
    }
}

/// The orders that the game has granted and the store has yet to write down as acknowledged: each is told again after
/// every save, and at every start, until it has. They live in the save with the goods that they paid for; once
/// acknowledged they move to the OrderBook.
const Stored<std::string> grantedOrders{"granted_orders", StoredRule::Text(StoredRule::DocumentLongest)};

/// What the game reads of the store's signed purchase data.
struct PurchaseData {
    std::string orderId;

    RECORD(PurchaseData, orderId)
};

/// Empty if the store gives none.
std::string OrderIdOf(const PurchaseCallbackInfo& info) {
    const auto data = JsonConvert::TryDeserializeObject<PurchaseData>(info.dataAndroid.purchaseDataJson);
    return data ? data->orderId : "";
}

/// How many orders the game has granted, in the same change of the save as their goods: what the book and the orders
/// waiting must hold between them, or some have been lost. A save from before it counts the purchases paid alone, which
/// leaves out a plan's free trial; it starts from what a whole book holds.
const Stored<int> grantedCount{"granted_orders_count", StoredRule::Count()};

std::vector<std::string> OrdersIn(const Stored<std::string>& list) {
    const std::string text = list;
    std::vector<std::string> orders;
    for (const std::string_view order : Split(text, ' ')) {
        if (!order.empty()) orders.emplace_back(order);
    }
    return orders;
}

void StoreOrders(const Stored<std::string>& list, std::span<const std::string> orders) {
    list = fmt::format("{}", fmt::join(orders, " "));
}

bool IsGranted(const std::string& orderId) {
    return !orderId.empty() && (std::ranges::count(OrdersIn(grantedOrders), orderId) > 0 || OrderBook::Holds(orderId));
}

/// Whether one more order of any length can be written down, in the save while it waits for the store and in the
/// book after: an order that could not be would be paid again whenever the store hands it over.
bool HasRoomForAnOrder() {
    const std::size_t waiting = grantedOrders.Get().size();
    return waiting + 1 + OrderBook::LongestOrder <= StoredRule::DocumentLongest && OrderBook::HasRoom(waiting);
}

/// Why no purchase may be begun, in the player's words, or null: a book that cannot be written, or one that is full.
const char* WhyNoPurchase() {
    if (!OrderBook::IsWritable()) return "ui.shop.orders.unreadable";
    return HasRoomForAnOrder() ? nullptr : "ui.shop.orders.full";
}

/// Whether the goods fit the wallet: a pack that would pass the most that it holds is refused whole, before the store
/// charges it.
bool FitsTheWallet(const ShopItem& item) {
    const auto* pack = dynamic_cast<const MiniBankInfo*>(&item);
    return !pack || StatisticsManager::HasRoomForCoins(pack->CoinsGiven());
}

void Tell(const char* textKey) {
    QvActivity::ShowToast(LocalisationManager::LocalizedStringOrSource(textKey));
}

void RememberGranted(const std::string& orderId) {
    if (orderId.empty() || IsGranted(orderId)) return;
    std::vector<std::string> orders = OrdersIn(grantedOrders);
    orders.push_back(orderId);
    StoreOrders(grantedOrders, orders);
    grantedCount += 1;
}

/// Whether orders that were granted may be missing from the record: a book that cannot be read, or fewer orders than
/// were granted, or than were paid for.
bool IsRecordShort() {
    const std::size_t granted = std::max(grantedCount.Get(), StatisticsManager::TotalPurchaseCount());
    return !OrderBook::IsReadable() || OrderBook::Count(OrdersIn(grantedOrders)) < granted;
}

/// Once a save holds the granted orders, the store is told of each, and what it has written down moves to the book.
/// What it cannot yet write down, or the book cannot, is told again after the next save, or at the next start.
void AcknowledgeGranted() {
    std::vector<std::string> granted = OrdersIn(grantedOrders);
    if (granted.empty() || !CustomPlayerPrefs::Save()) return;
    // A store that cannot write down one will not write down the next.
    std::size_t count = 0;
    while (count < granted.size() && QvStoreManager::AcknowledgePurchase(granted[count])) ++count;
    if (count == 0 || !OrderBook::Add(std::span(granted).first(count))) return;
    StoreOrders(grantedOrders, std::span(granted).subspan(count));
}

/// The orders granted: in the save until the store has written them down, and in the book after.
class GrantedOrders final : public OrderRecord {
public:
    bool IsGranted(const std::string& orderId) const override { return ::IsGranted(orderId); }
    void Grant(const std::string& orderId) override { RememberGranted(orderId); }
} grantedOrderRecord;

const PayingFlow StoreFlow{"store"};

void ReportNewPurchase(const ShopItem& item, const std::string& transactionID) {
    const auto* plan = dynamic_cast<const ShopItemSubscription*>(&item);
    if (!plan) SendPurchaseEvents(item, transactionID);
    if (!plan || !plan->IsTrial()) CountPurchase(item);
}

}  // namespace

void ShopReal::RestorePurchases(Callback<bool> callback) {
    CustomDebug::Log("Restoring purchases");
    restoreCallback = std::move(callback);
    QvStoreManager::RestorePurchases();
}

bool ShopReal::IsPurchasesInSandbox() {
    return QvStoreManager::IsPurchasesInSandbox();
}

void ShopReal::Initialize(std::span<const Ref<ShopItem>> items) {
    Shop::Initialize(items);

    QvStoreManager::OnReceiveProduct.Add(this, &ShopReal::QvStoreManager_OnReceiveProduct);
    QvStoreManager::OnPurchaseFailed.Add(this, &ShopReal::QvStoreManager_OnPurchaseFailed);
    QvStoreManager::OnPurchaseSuccessful.Add(this, &ShopReal::QvStoreManager_OnPurchaseSuccessful);
    QvStoreManager::OnRestoreComplete.Add(this, &ShopReal::QvStoreManager_OnRestoreComplete);

    QvStoreManager::SetConsumableProducts(ProductIDsOf<MiniBankInfo>(ShopItems()));
    QvStoreManager::SetSubscriptions(ProductIDsOf<ShopItemSubscription>(ShopItems()));
    QvStoreManager::Initialize();
    // What the last run granted and saved, before the store hands it over again.
    OrderBook::Load();
    if (!grantedCount.Exists() && !IsRecordShort())
        grantedCount = static_cast<int>(OrderBook::Count(OrdersIn(grantedOrders)));
    AcknowledgeGranted();
    QvStoreManager::RequestProducts(ProductIDs());
    Device::RequestAdvertisingIdentifier(Bind(this, &SendDeveloperPayload));
}

void ShopReal::Shutdown() {
    QvStoreManager::OnReceiveProduct.RemoveAll(this);
    QvStoreManager::OnPurchaseFailed.RemoveAll(this);
    QvStoreManager::OnPurchaseSuccessful.RemoveAll(this);
    QvStoreManager::OnRestoreComplete.RemoveAll(this);
}

bool ShopReal::IsAllStoreProductsReceived() const {
    return std::ranges::all_of(ProductIDs(), QvStoreManager::IsAvailableProduct);
}

void ShopReal::BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) {
    const ShopPriceReal* price = shopItem.CachedShopPriceReal();
    if (!price || !price->IsDataReceived()) return onFinishCallback(std::nullopt);
    if (!Application::IsOnline()) {
        return onFinishCallback(Transaction(StatusCode::NoInternetConnection, QvTransactionState::Failed, &shopItem));
    }

    // A plan that runs is not sold again, nor another beside it.
    if (dynamic_cast<const ShopItemSubscription*>(&shopItem) && SubscriptionManager::IsSubscriptionActive())
        return onFinishCallback(Transaction(StatusCode::OK, QvTransactionState::Failed, &shopItem));

    // Refused before the store charges anything, rather than charged for goods that could pay again, or for nothing.
    if (const char* why = WhyNoPurchase()) {
        Log::Warning("No more orders can be written down");
        Tell(why);
        return onFinishCallback(Transaction(StatusCode::OK, QvTransactionState::Failed, &shopItem));
    }
    if (!FitsTheWallet(shopItem)) {
        Log::Warning("The wallet cannot hold what {} gives", shopItem.BundleProductID());
        Tell(StatisticsManager::WalletFullText);
        return onFinishCallback(Transaction(StatusCode::OK, QvTransactionState::Failed, &shopItem));
    }

    Log::Info("----IsDataReceived : {}", ToText(price->IsDataReceived()));
    const std::string productID = shopItem.BundleProductID();
    auto& waiting = pendingPurchases[productID];
    waiting.push_back(std::move(onFinishCallback));
    // Asking again for what is being bought must not charge twice: the one answer goes to everyone.
    if (waiting.size() > 1) return;

    Log::Info("----PurchaseProduct : {}", productID);
    QvStoreManager::PurchaseProduct(productID, "");
}

ShopItem* ShopReal::FindProduct(const std::string& productID) const {
    const auto found = std::ranges::find(ProductIDs(), productID);
    return found == ProductIDs().end() ? nullptr : ShopItems()[found - ProductIDs().begin()].Get();
}

void ShopReal::Answer(const Transaction& transaction) {
    // Taken out first, so that a callback may start the next purchase of the same product.
    const auto waiting = pendingPurchases.extract(transaction.productID);
    if (!waiting) return;
    for (const auto& callback : waiting.mapped()) Guarded([&] { callback(transaction); });
}

void ShopReal::QvStoreManager_OnReceiveProduct(const std::string& productID, bool isValid) {
    Log::Info("-----QvStoreManager_OnReceiveProduct {}{}", productID, ToText(isValid));
    ShopItem* item = isValid ? FindProduct(productID) : nullptr;
    ShopPriceReal* price = item ? item->CachedShopPriceReal() : nullptr;
    if (!price || price->IsDataReceived()) return;

    Log::Info("-----------------IsDataReceived = true {}", productID);
    price->SetIsDataReceived(true);
    price->UpdatePrice();

    auto* plan = dynamic_cast<ShopItemSubscription*>(item);
    if (plan && plan->SubscriptionType() == SubscriptionItemType::Week) {
        Log::Info("-----------------item.ProductID");
        plan->SetIsTrial(QvStoreManager::IsSubscriptionTrial(productID));
    }

    const auto isDescribed = [](const Ref<ShopItem>& each) { return each->CachedShopPriceReal()->IsDataReceived(); };
    if (std::ranges::all_of(ShopItems(), isDescribed)) OnAllStoreProductsReceived();
}

void ShopReal::QvStoreManager_OnPurchaseSuccessful(const PurchaseCallbackInfo& info) {
    if (info.transactionState == QvTransactionState::Failed ||
        info.validationState == QvPurchaseValidationState::Invalid) {
        return QvStoreManager_OnPurchaseFailed(info.productID, info.rewardID);
    }
    ShopItem* item = FindProduct(info.productID);
    const std::string orderId = OrderIdOf(info);
    // Handed over again after a crash that came once the grant had been saved: it has paid already, and the store
    // has yet to hear so.
    if (IsGranted(orderId)) {
        if (CustomPlayerPrefs::Save()) QvStoreManager::AcknowledgePurchase(orderId);
        return AcknowledgeGranted();
    }
    if (!item) return;
    // Not one that could be written down, or no room to: it would pay again at every start, so it waits in the store.
    // Purchases begun here were refused before the store charged them; this one was begun elsewhere, or before.
    if (!orderId.empty() && (!OrderBook::IsOrderId(orderId) || !HasRoomForAnOrder())) {
        LeaveInTheStore(orderId,
                        OrderBook::IsWritable() ? "ui.shop.orders.full_waiting" : "ui.shop.orders.unreadable_waiting");
        return Answer(Transaction(StatusCode::OK, QvTransactionState::Failed, item, info.rewardID));
    }
    // A book that has lost orders cannot tell whether one that it lacks has paid: only what the player buys now is
    // known to be new, and the rest waits in the store.
    if (!orderId.empty() && !pendingPurchases.contains(info.productID) && IsRecordShort()) {
        LeaveInTheStore(orderId, "ui.shop.orders.lost_waiting");
        return Answer(Transaction(StatusCode::OK, QvTransactionState::Failed, item, info.rewardID));
    }

    const Transaction granted(StatusCode::OK, info.transactionState, item, info.rewardID, info.transactionID);
    const Settled settled = Settle({.flow = StoreFlow,
                                    .goods =
                                        [&](const Settling& settling) {
                                            // The player has paid: no fault in the reports may come between them and
                                            // the goods.
                                            if (info.transactionState == QvTransactionState::Purchased)
                                                Guarded([&] { ReportNewPurchase(*item, info.transactionID); });
                                            item->PurchaseComplete(settling);
                                            // What the buyer stores of it, such as an offer answered, is saved with
                                            // it; what it does outside the save it leaves to AfterSettling.
                                            Answer(granted);
                                        },
                                    .claim = Claim::Order(grantedOrderRecord, orderId)});
    // Undone, the order waits in the store, which hands it over again at the next start.
    if (settled == Settled::Undone)
        return Answer(Transaction(StatusCode::OK, QvTransactionState::Failed, item, info.rewardID));
    AcknowledgeGranted();
}

void ShopReal::LeaveInTheStore(const std::string& orderId, const char* textKey) {
    Log::Warning("The order {} is left in the store", orderId);
    // However many wait, the player hears of them once a run.
    if (!std::exchange(isToldOfWaiting, true)) Tell(textKey);
}

void ShopReal::QvStoreManager_OnPurchaseFailed(const std::string& productID, const std::string& rewardID) {
    ShopItem* item = FindProduct(productID);
    if (!item || !pendingPurchases.contains(productID)) return;
    item->PurchaseFailed();
    Answer(Transaction(StatusCode::OK, QvTransactionState::Failed, item, rewardID));
}

void ShopReal::QvStoreManager_OnRestoreComplete(bool succeded) {
    CustomDebug::Log("Restore complete: {}", succeded);
    std::exchange(restoreCallback, nullptr)(succeded);
}
