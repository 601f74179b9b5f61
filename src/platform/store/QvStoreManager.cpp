#include "platform/store/QvStoreManager.h"

#include "engine/host/Device.h"
#include "frame/data/CustomPlayerPrefs.h"
#include "platform/core/QvBridgeRegistry.h"
#include "platform/store/QvNetworkHelper.h"
#include "platform/store/QvStoreSettings.h"
#include "services/device/DeviceInfo.h"

namespace {

struct QvSubscriptionResultAndroid {
    std::string productID;
    std::string orderID;
    double purchaseDate = 0;  ///< Unix seconds.
    double expirationDate = 0;

    RECORD(QvSubscriptionResultAndroid, productID, orderID, purchaseDate, expirationDate)
};

SubscriptionResult ReadSubscription(const std::string& json) {
    if (json.empty()) return {};
    const auto order = JsonConvert::TryDeserializeObject<QvSubscriptionResultAndroid>(json);
    if (!order) return {};
    return {.productID = order->productID,
            .subscriptionID = order->orderID,
            .purchaseDate = DateTime::UnixEpoch().AddSeconds(order->purchaseDate),
            .expirationDate = DateTime::UnixEpoch().AddSeconds(order->expirationDate)};
}

double WholeUnixSeconds(DateTime date) {
    const auto seconds = [](DateTime utc) { return utc.Ticks() / TimeSpan::TicksPerSecond; };
    return static_cast<double>(seconds(date.ToUniversalTime()) - seconds(DateTime::UnixEpoch()));
}

std::string AttributionId() {
    const auto getUserId = QvBridgeRegistry::Find("QvAppsflyerManager").getUserId;
    return getUserId ? getUserId() : std::string();
}

/// The report does not wait for the answer, so only one that comes inside the call is used.
std::string AdvertisingIdIfAtHand() {
    const auto id = std::make_shared<std::string>();
    Device::RequestAdvertisingIdentifier([id](const AdvertisingIdentifier& answer) { *id = answer.id; });
    return *id;
}

}  // namespace

void QvStoreManager::Initialize() {
    if (isInitialized) return;
    Call("QvStoreManagerRegisterCallbacks",
         {Proxy(&ReceiveProduct), Proxy(&PurchaseSuccessfulAndroid), Proxy(OnPurchaseFailed), Proxy(OnRestoreComplete),
          Proxy(OnHistoryLoaded)});
    isInitialized = true;
}

void QvStoreManager::SendProducts(std::string_view methodName, const std::vector<std::string>& productIDs) {
    Ask(methodName, {productIDs, static_cast<int>(productIDs.size())});
}

void QvStoreManager::RequestProducts(const std::vector<std::string>& productIDs) {
    SendProducts("QvStoreManagerRequestProducts", productIDs);
}

void QvStoreManager::SetConsumableProducts(const std::vector<std::string>& productIDs) {
    SendProducts("QvStoreManagerSetConsumableProducts", productIDs);
}

void QvStoreManager::SetSubscriptions(const std::vector<std::string>& productIDs) {
    SendProducts("QvStoreManagerSetSubscriptions", productIDs);
}

void QvStoreManager::SetPurchaseDeveloperPayload(const TextParameters& payload) {
    Ask("QvStoreManagerSetDeveloperPayload", {Ravel::JSONSerializer::Serialize(payload)});
}

bool QvStoreManager::IsAvailableProduct(const std::string& productID) {
    return Ask<bool>("QvStoreManagerIsAvailableProduct", {productID});
}

std::string QvStoreManager::LocalizedPriceProduct(const std::string& productID) {
    return Ask<std::string>("QvStoreManagerLocalizedPriceProduct", {productID});
}

std::string QvStoreManager::PriceCurrencyCodeProduct(const std::string& productID) {
    return Ask<std::string>("QvStoreManagerPriceCurrencyCodeProduct", {productID});
}

std::string QvStoreManager::RealPriceProduct(const std::string& productID) {
    return Ask<std::string>("QvStoreManagerRealPriceProduct", {productID});
}

std::string QvStoreManager::LocalizedTitleProduct(const std::string& productID) {
    return Ask<std::string>("QvStoreManagerLocalizedTitleProduct", {productID});
}

std::string QvStoreManager::LocalizedDescriptionProduct(const std::string& productID) {
    return Ask<std::string>("QvStoreManagerLocalizedDescriptionProduct", {productID});
}

std::string QvStoreManager::CountryCodeProduct(const std::string& /*productID*/) {
    Initialize();
    return {};
}

bool QvStoreManager::CanMakePurchase() {
    return Ask<bool>("QvStoreManagerCanMakePurchase");
}

bool QvStoreManager::IsPurchasesInSandbox() {
    Initialize();
    return false;
}

bool QvStoreManager::IsPurchaseHistorySupported() {
    return Ask<bool>("QvStoreManagerIsPurchaseHistorySupported");
}

void QvStoreManager::PurchaseProduct(const std::string& productID, const std::string& rewardID) {
    Ask("QvStoreManagerPurchaseProduct", {productID, rewardID});
}

void QvStoreManager::RestorePurchases() {
    Ask("QvStoreManagerRestorePurchases");
}

void QvStoreManager::LoadOwnedSubsAndroid() {
    Ask("QvStoreManagerLoadOwnedSubs");
}

bool QvStoreManager::IsSubscriptionTrial(const std::string& productID) {
    return Ask<bool>("QvStoreManagerIsSubscriptionTrial", {productID});
}

SubscriptionResult QvStoreManager::SubscriptionForDate(DateTime date) {
    return ReadSubscription(Ask<std::string>("QvStoreManagerSubscriptionForDate", {WholeUnixSeconds(date)}));
}

SubscriptionResult QvStoreManager::SubscriptionForID(const std::string& subscriptionID) {
    return ReadSubscription(Ask<std::string>("QvStoreManagerSubscriptionForID", {subscriptionID}));
}

SubscriptionResult QvStoreManager::LastSubscription() {
    return ReadSubscription(Ask<std::string>("QvStoreManagerLastSubscription"));
}

void QvStoreManager::SendSubscriptionPurchaseEvent(const std::string& productId, const std::string& transactionId,
                                                   bool isOnStart) {
    Initialize();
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
    SceneObject& sender = Scene::Create("QvNetworkHelper");
    sender.AddComponent<QvNetworkHelper>().SendSubscriptionPurchaseEvent(values,
                                                                         Bind(&sender, [&sender] { Destroy(sender); }));
}

void QvStoreManager::ReceiveProduct(const std::string& productID, bool isValidProduct) {
    OnReceiveProduct(productID, isValidProduct);

    std::vector<QvPurchaseCallbackInfo>& waiting = purchaseSuccessfulResultsWhenNoReceiveProducts;
    const auto purchase = std::ranges::find(waiting, productID, &QvPurchaseCallbackInfo::productID);
    if (!isValidProduct || purchase == waiting.end()) return;
    SendSubscriptionPurchaseEvent(productID, purchase->transactionID, /*isOnStart=*/false);
    waiting.erase(purchase);
}

void QvStoreManager::PurchaseSuccessfulAndroid(const std::string& productID, const std::string& rewardID,
                                               int transactionState, int validationState) {
    Grant({.productID = productID,
           .rewardID = rewardID,
           .transactionState = static_cast<QvTransactionState>(transactionState),
           .validationState = static_cast<QvPurchaseValidationState>(validationState),
           .dataAndroid = {Ask<std::string>("QvStoreManagerGetPurchaseSignature", {productID}),
                           Ask<std::string>("QvStoreManagerGetPurchaseData", {productID})}});
}

void QvStoreManager::PurchaseSuccessful(const QvPurchaseCallbackInfo& purchase) {
    Grant({purchase.productID, purchase.rewardID, purchase.transactionID, purchase.transactionState,
           purchase.validationState});
    if (IsAvailableProduct(purchase.productID)) {
        SendSubscriptionPurchaseEvent(purchase.productID, purchase.transactionID, /*isOnStart=*/false);
    } else {
        purchaseSuccessfulResultsWhenNoReceiveProducts.push_back(purchase);
    }
}

void QvStoreManager::Grant(const PurchaseCallbackInfo& purchase) {
    OnPurchaseSuccessful(purchase);
    // A coin pack cannot be restored, so what was paid for must not wait in memory.
    CustomPlayerPrefs::Save();
}
