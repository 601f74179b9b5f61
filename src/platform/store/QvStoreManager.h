#pragma once

#include "platform/core/QvBridge.h"
#include "platform/core/TextParameters.h"
#include "platform/store/PurchaseCallbackInfo.h"
#include "platform/store/SubscriptionResult.h"

/// The phone's in-app store. Every operation initialises the bridge if need be. Requests are answered through the
/// events, in a later frame; a text that the store does not know is empty.
class QvStoreManager final : QvBridge<QvStoreManager> {
public:
    static constexpr const char* DEVELOPER_PAYLOAD_FIELD_AF_ID = "appsflyer_id";
    static constexpr const char* DEVELOPER_PAYLOAD_FIELD_AD_ID = "advertising_id";
    static constexpr const char* DEVELOPER_PAYLOAD_APP_VERSION = "app_version";
    static constexpr const char* DEVELOPER_PAYLOAD_OS_VERSION = "os_version";

    /// The product's id, and whether the store sells it.
    static inline Event<const std::string&, bool> OnReceiveProduct;
    /// The player's progress is saved as soon as the listeners have run.
    static inline Event<const PurchaseCallbackInfo&> OnPurchaseSuccessful;
    /// The product's id and the reward's.
    static inline Event<const std::string&, const std::string&> OnPurchaseFailed;
    static inline Event<bool> OnRestoreComplete;
    static inline Event<bool> OnHistoryLoaded;

    static void Initialize();
    static void RequestProducts(const std::vector<std::string>& productIDs);
    static void SetConsumableProducts(const std::vector<std::string>& productIDs);
    static void SetSubscriptions(const std::vector<std::string>& productIDs);
    static void SetPurchaseDeveloperPayload(const TextParameters& payload);

    static bool IsAvailableProduct(const std::string& productID);
    static std::string LocalizedPriceProduct(const std::string& productID);
    static std::string PriceCurrencyCodeProduct(const std::string& productID);
    /// The bare number: "0.99".
    static std::string RealPriceProduct(const std::string& productID);
    static std::string LocalizedTitleProduct(const std::string& productID);
    static std::string LocalizedDescriptionProduct(const std::string& productID);
    static std::string CountryCodeProduct(const std::string& productID);

    static bool CanMakePurchase();
    static bool IsPurchasesInSandbox();
    static bool IsPurchaseHistorySupported();
    static std::string AppStoreReceipt() { return {}; }
    static void PurchaseProduct(const std::string& productID, const std::string& rewardID);
    /// Tells the store that a save holds what the order gave, so that it need not hand it over again. Whether the store
    /// has written that down; until it has, it may hand the order over at any later start.
    static bool AcknowledgePurchase(const std::string& orderID);
    static void RestorePurchases();
    static void LoadOwnedSubsAndroid();

    static bool IsSubscriptionTrial(const std::string& productID);
    /// The period in which the date lies.
    static SubscriptionResult SubscriptionForDate(DateTime date);
    static SubscriptionResult SubscriptionForID(const std::string& subscriptionID);
    /// The newest period, even if it is over.
    static SubscriptionResult LastSubscription();
    /// Reports a subscription to our own server. Other products are passed over.
    static void SendSubscriptionPurchaseEvent(const std::string& productId, const std::string& transactionId,
                                              bool isOnStart);

    /// Where a store with native records reports a purchase. This platform's store does not.
    static void PurchaseSuccessful(const QvPurchaseCallbackInfo& purchase);

private:
    template <class Result = void>
    static Result Ask(std::string_view methodName, const JavaArguments& args = {}) {
        Initialize();
        return Call<Result>(methodName, args);
    }
    static void SendProducts(std::string_view methodName, const std::vector<std::string>& productIDs);

    static void ReceiveProduct(const std::string& productID, bool isValidProduct);
    static void PurchaseSuccessfulAndroid(const std::string& productID, const std::string& rewardID,
                                          int transactionState, int validationState);
    static void Grant(const PurchaseCallbackInfo& purchase);

    static inline bool isInitialized = false;
    static inline std::vector<QvPurchaseCallbackInfo> purchaseSuccessfulResultsWhenNoReceiveProducts;
};
