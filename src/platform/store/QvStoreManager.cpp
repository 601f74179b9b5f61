/*
 * Carries the game's store requests over the Java bridge and brings the results back as events.
 * Requests and lookups go through Ask, which registers the callbacks on first use before it calls
 * the named Java method. Purchases arrive in PurchaseSuccessfulAndroid or PurchaseSuccessful, and
 * both use Grant to tell the listeners and then save. PurchaseSuccessful also reports
 * subscriptions to the server: at once if the product is available, otherwise from a waiting list
 * that ReceiveProduct works through.
 */
#include "platform/store/QvStoreManager.h"

#include "engine/host/Device.h"
#include "frame/data/CustomPlayerPrefs.h"
#include "frame/data/json/JsonConvert.h"
#include "platform/core/QvBridgeRegistry.h"
#include "platform/device/DeviceInfo.h"
#include "platform/store/QvNetworkHelper.h"
#include "platform/store/QvStoreSettings.h"

namespace {

constexpr std::string_view METHOD_REGISTER_CALLBACKS = "QvStoreManagerRegisterCallbacks";
constexpr std::string_view METHOD_REQUEST_PRODUCTS = "QvStoreManagerRequestProducts";
constexpr std::string_view METHOD_SET_CONSUMABLE_PRODUCTS = "QvStoreManagerSetConsumableProducts";
constexpr std::string_view METHOD_SET_SUBSCRIPTIONS = "QvStoreManagerSetSubscriptions";
constexpr std::string_view METHOD_SET_DEVELOPER_PAYLOAD = "QvStoreManagerSetDeveloperPayload";
constexpr std::string_view METHOD_PURCHASE_PRODUCT = "QvStoreManagerPurchaseProduct";
constexpr std::string_view METHOD_IS_AVAILABLE_PRODUCT = "QvStoreManagerIsAvailableProduct";
constexpr std::string_view METHOD_LOCALIZED_PRICE_PRODUCT = "QvStoreManagerLocalizedPriceProduct";
constexpr std::string_view METHOD_PRICE_CURRENCY_CODE_PRODUCT = "QvStoreManagerPriceCurrencyCodeProduct";
constexpr std::string_view METHOD_REAL_PRICE_PRODUCT = "QvStoreManagerRealPriceProduct";
constexpr std::string_view METHOD_LOCALIZED_TITLE_PRODUCT = "QvStoreManagerLocalizedTitleProduct";
constexpr std::string_view METHOD_LOCALIZED_DESCRIPTION_PRODUCT = "QvStoreManagerLocalizedDescriptionProduct";
constexpr std::string_view METHOD_RESTORE_PURCHASES = "QvStoreManagerRestorePurchases";
constexpr std::string_view METHOD_CAN_MAKE_PURCHASE = "QvStoreManagerCanMakePurchase";
constexpr std::string_view METHOD_GET_PURCHASE_SIGNATURE = "QvStoreManagerGetPurchaseSignature";
constexpr std::string_view METHOD_GET_PURCHASE_DATA = "QvStoreManagerGetPurchaseData";
constexpr std::string_view METHOD_LOAD_OWNED_SUBS = "QvStoreManagerLoadOwnedSubs";
constexpr std::string_view METHOD_IS_PURCHASE_HISTORY_SUPPORTED = "QvStoreManagerIsPurchaseHistorySupported";
constexpr std::string_view METHOD_SUBSCRIPTION_FOR_ID = "QvStoreManagerSubscriptionForID";
constexpr std::string_view METHOD_SUBSCRIPTION_FOR_DATE = "QvStoreManagerSubscriptionForDate";
constexpr std::string_view METHOD_LAST_SUBSCRIPTION = "QvStoreManagerLastSubscription";
constexpr std::string_view METHOD_IS_SUBSCRIPTION_TRIAL = "QvStoreManagerIsSubscriptionTrial";
constexpr std::string_view METHOD_ACKNOWLEDGE_PURCHASE = "QvStoreManagerAcknowledgePurchase";

struct QvSubscriptionResultAndroid {
    std::string productID;
    std::string orderID;
    double purchaseDate = 0;  ///< Unix seconds.
    double expirationDate = 0;

    RECORD(QvSubscriptionResultAndroid, productID, orderID, purchaseDate, expirationDate)
};

// An empty text and one that cannot be read both give a default result, so callers see no
// difference between no subscription and unreadable data. The order's id becomes subscriptionID,
// and the seconds are counted from the Unix epoch: 86400 gives 2 January 1970.
SubscriptionResult ReadSubscription(const std::string& json) {
    if (json.empty()) return {};
    const auto order = JsonConvert::TryDeserializeObject<QvSubscriptionResultAndroid>(json);
    if (!order) return {};
    return {.productID = order->productID,
            .subscriptionID = order->orderID,
            .purchaseDate = DateTime::UnixEpoch().AddSeconds(order->purchaseDate),
            .expirationDate = DateTime::UnixEpoch().AddSeconds(order->expirationDate)};
}

// Each side is cut to whole seconds before the subtraction, so a date 1.9 seconds after the epoch
// gives 1. The date is turned to UTC first, since the epoch is in UTC and a local time would be
// off by its zone.
double WholeUnixSeconds(DateTime date) {
    const auto seconds = [](DateTime utc) { return utc.Ticks() / TimeSpan::TicksPerSecond; };
    return static_cast<double>(seconds(date.ToUniversalTime()) - seconds(DateTime::UnixEpoch()));
}

std::string AttributionId() {
    // Looked up by name in the registry, so this code does not depend on the other bridge's class.
    // Without a getUserId there, the report carries an empty id.
    const auto getUserId = QvBridgeRegistry::Find("QvAppsflyerManager").getUserId;
    return getUserId ? getUserId() : std::string();
}

/// The report does not wait for the answer, so only one that comes inside the call is used.
std::string AdvertisingIdIfAtHand() {
    // Shared with the callback because the answer may come after this function has returned. A
    // late answer then writes to a string that is still alive but that nobody reads.
    const auto id = std::make_shared<std::string>();
    Device::RequestAdvertisingIdentifier([id](const AdvertisingIdentifier& answer) { *id = answer.id; });
    return *id;
}

}  // namespace

void QvStoreManager::Initialize() {
    // Ask comes through here before every Java call, so the flag keeps the callbacks from being
    // registered again each time.
    if (isInitialized) return;
    // Products and purchases go through methods of this class because they need work besides
    // raising an event. The other three events are handed over as they are.
    Call(METHOD_REGISTER_CALLBACKS, {Proxy(&ReceiveProduct), Proxy(&PurchaseSuccessfulAndroid), Proxy(OnPurchaseFailed),
                                     Proxy(OnRestoreComplete), Proxy(OnHistoryLoaded)});
    isInitialized = true;
}

void QvStoreManager::SendProducts(std::string_view methodName, const std::vector<std::string>& productIDs) {
    // The count travels beside the list: three ids are sent as the list and the number 3.
    Ask(methodName, {productIDs, static_cast<int>(productIDs.size())});
}

void QvStoreManager::RequestProducts(const std::vector<std::string>& productIDs) {
    SendProducts(METHOD_REQUEST_PRODUCTS, productIDs);
}

void QvStoreManager::SetConsumableProducts(const std::vector<std::string>& productIDs) {
    SendProducts(METHOD_SET_CONSUMABLE_PRODUCTS, productIDs);
}

void QvStoreManager::SetSubscriptions(const std::vector<std::string>& productIDs) {
    SendProducts(METHOD_SET_SUBSCRIPTIONS, productIDs);
}

void QvStoreManager::SetPurchaseDeveloperPayload(const TextParameters& payload) {
    Ask(METHOD_SET_DEVELOPER_PAYLOAD, {Ravel::JSONSerializer::Serialize(payload)});
}

bool QvStoreManager::IsAvailableProduct(const std::string& productID) {
    return Ask<bool>(METHOD_IS_AVAILABLE_PRODUCT, {productID});
}

std::string QvStoreManager::LocalizedPriceProduct(const std::string& productID) {
    return Ask<std::string>(METHOD_LOCALIZED_PRICE_PRODUCT, {productID});
}

std::string QvStoreManager::PriceCurrencyCodeProduct(const std::string& productID) {
    return Ask<std::string>(METHOD_PRICE_CURRENCY_CODE_PRODUCT, {productID});
}

std::string QvStoreManager::RealPriceProduct(const std::string& productID) {
    return Ask<std::string>(METHOD_REAL_PRICE_PRODUCT, {productID});
}

std::string QvStoreManager::LocalizedTitleProduct(const std::string& productID) {
    return Ask<std::string>(METHOD_LOCALIZED_TITLE_PRODUCT, {productID});
}

std::string QvStoreManager::LocalizedDescriptionProduct(const std::string& productID) {
    return Ask<std::string>(METHOD_LOCALIZED_DESCRIPTION_PRODUCT, {productID});
}

// The answer is empty for every product, so the country code in a purchase report is empty too.
std::string QvStoreManager::CountryCodeProduct(const std::string& /*productID*/) {
    Initialize();
    return {};
}

bool QvStoreManager::CanMakePurchase() {
    return Ask<bool>(METHOD_CAN_MAKE_PURCHASE);
}

bool QvStoreManager::IsPurchasesInSandbox() {
    Initialize();
    return false;
}

bool QvStoreManager::IsPurchaseHistorySupported() {
    return Ask<bool>(METHOD_IS_PURCHASE_HISTORY_SUPPORTED);
}

// No result comes back here: a success arrives in PurchaseSuccessfulAndroid, while a failure goes
// straight to OnPurchaseFailed.
void QvStoreManager::PurchaseProduct(const std::string& productID, const std::string& rewardID) {
    Ask(METHOD_PURCHASE_PRODUCT, {productID, rewardID});
}

bool QvStoreManager::AcknowledgePurchase(const std::string& orderID) {
    return Ask<bool>(METHOD_ACKNOWLEDGE_PURCHASE, {orderID});
}

void QvStoreManager::RestorePurchases() {
    Ask(METHOD_RESTORE_PURCHASES);
}

void QvStoreManager::LoadOwnedSubsAndroid() {
    Ask(METHOD_LOAD_OWNED_SUBS);
}

bool QvStoreManager::IsSubscriptionTrial(const std::string& productID) {
    return Ask<bool>(METHOD_IS_SUBSCRIPTION_TRIAL, {productID});
}

SubscriptionResult QvStoreManager::SubscriptionForDate(DateTime date) {
    return ReadSubscription(Ask<std::string>(METHOD_SUBSCRIPTION_FOR_DATE, {WholeUnixSeconds(date)}));
}

SubscriptionResult QvStoreManager::SubscriptionForID(const std::string& subscriptionID) {
    return ReadSubscription(Ask<std::string>(METHOD_SUBSCRIPTION_FOR_ID, {subscriptionID}));
}

SubscriptionResult QvStoreManager::LastSubscription() {
    return ReadSubscription(Ask<std::string>(METHOD_LAST_SUBSCRIPTION));
}

void QvStoreManager::SendSubscriptionPurchaseEvent(const std::string& productId, const std::string& transactionId,
                                                   bool isOnStart) {
    // Stands before the filter so that the bridge is initialised even when the product is passed
    // over.
    Initialize();
    // Must come before the report is put together: for a product that is no subscription, no price
    // is looked up, no sender is created and nothing is posted.
    if (std::ranges::count(QvStoreSettings::SubscriptionStoreItemsIDs(), productId) == 0) return;

    const SubscriptionVerificationRequestValues values{
        .appsFlyerId = AttributionId(),
        .idfa = AdvertisingIdIfAtHand(),
        .priceValue = RealPriceProduct(productId),
        .currency = PriceCurrencyCodeProduct(productId),
        .countryCode = CountryCodeProduct(productId),
        .appId = QvStoreSettings::ITunesAppId(),
        .osVersion = DeviceInfo::OperationSystemVersion(),
        .appVersion = std::string(Application::Version()),
        .productId = productId,
        .transactionId = transactionId,
        .onStart = isOnStart,
    };
    // Each report gets an object of its own, since the request runs as a routine of a component,
    // and reports under way at the same time do not share one. The object is destroyed once the
    // answer is in, whether it was a success or not. The captured reference names the scene's
    // object, not a local, so it stays usable after this function returns.
    SceneObject& sender = Scene::Create("QvNetworkHelper");
    sender.AddComponent<QvNetworkHelper>().SendSubscriptionPurchaseEvent(values,
                                                                         Bind(&sender, [&sender] { Destroy(sender); }));
}

void QvStoreManager::ReceiveProduct(const std::string& productID, bool isValidProduct) {
    OnReceiveProduct(productID, isValidProduct);

    // A reference, not a copy, so that the erase below changes the shared list.
    std::vector<QvPurchaseCallbackInfo>& waiting = purchaseSuccessfulResultsWhenNoReceiveProducts;
    const auto purchase = std::ranges::find(waiting, productID, &QvPurchaseCallbackInfo::productID);
    // A product that the store does not sell leaves its purchase in the list, where a later valid
    // answer can still find it.
    if (!isValidProduct || purchase == waiting.end()) return;
    // The report has to be made before the erase, because the transaction's id is read from the
    // list entry itself.
    SendSubscriptionPurchaseEvent(productID, purchase->transactionID, /*isOnStart=*/false);
    waiting.erase(purchase);
}

// The numbers from Java must follow the order of the enums: a transaction state of 1 means
// Purchased, a validation state of 2 means Invalid. The signature and the purchase data are not
// among the arguments, so they are fetched by product id before Grant, and the listeners find them
// filled in. The transaction's id stays empty.
void QvStoreManager::PurchaseSuccessfulAndroid(const std::string& productID, const std::string& rewardID,
                                               int transactionState, int validationState) {
    Grant({.productID = productID,
           .rewardID = rewardID,
           .transactionState = static_cast<QvTransactionState>(transactionState),
           .validationState = static_cast<QvPurchaseValidationState>(validationState),
           .dataAndroid = {Ask<std::string>(METHOD_GET_PURCHASE_SIGNATURE, {productID}),
                           Ask<std::string>(METHOD_GET_PURCHASE_DATA, {productID})}});
}

void QvStoreManager::PurchaseSuccessful(const QvPurchaseCallbackInfo& purchase) {
    // Filled by position, so the order must match the fields of PurchaseCallbackInfo. The Android
    // data is left out and stays empty.
    Grant({purchase.productID, purchase.rewardID, purchase.transactionID, purchase.transactionState,
           purchase.validationState});
    // The report needs the price and currency that the store gives for the product, so it waits
    // until the product is available. The player's reward does not wait: Grant has already run.
    if (IsAvailableProduct(purchase.productID)) {
        SendSubscriptionPurchaseEvent(purchase.productID, purchase.transactionID, /*isOnStart=*/false);
    } else {
        purchaseSuccessfulResultsWhenNoReceiveProducts.push_back(purchase);
    }
}

// The save comes after the event, so listeners must write the reward into the preferences while
// they are being called. Saved the other way round, the reward would be missing from what is
// written.
void QvStoreManager::Grant(const PurchaseCallbackInfo& purchase) {
    OnPurchaseSuccessful(purchase);
    // A coin pack cannot be restored, so what was paid for must not wait in memory.
    CustomPlayerPrefs::Save();
}
