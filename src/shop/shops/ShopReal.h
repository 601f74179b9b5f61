#pragma once

#include <map>

#include "engine/core/Event.h"
#include "shop/shops/Shop.h"

/// Sells through the phone's store. Whatever the store confirms is granted, also when nobody is waiting for it: a
/// restored purchase, or one that was begun in an earlier run.
class ShopReal final : public Shop {
public:
    /// Once a run, when the store has described every item.
    static inline Event<> OnAllStoreProductsReceived;

    /// The callback learns whether the store could be asked; what it found has been granted by then.
    static void RestorePurchases(Callback<bool> callback);
    static bool IsPurchasesInSandbox();

    CurrencyType GetCurrencyType() const override { return CurrencyType::Real; }
    void Initialize(std::span<const Ref<ShopItem>> items) override;
    void Shutdown() override;
    bool IsAllStoreProductsReceived() const;

private:
    void BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) override;
    ShopItem* FindProduct(const std::string& productID) const;
    void Answer(const Transaction& transaction);
    /// An order that the game cannot rule out having paid, or cannot write down: it is neither granted nor
    /// acknowledged, and so waits in the store.
    void LeaveInTheStore(const std::string& orderId, const char* textKey);

    void QvStoreManager_OnReceiveProduct(const std::string& productID, bool isValid);
    void QvStoreManager_OnPurchaseSuccessful(const PurchaseCallbackInfo& info);
    void QvStoreManager_OnPurchaseFailed(const std::string& productID, const std::string& rewardID);
    void QvStoreManager_OnRestoreComplete(bool succeded);

    static inline Callback<bool> restoreCallback;

    /// Who waits for each product that the store has not answered yet.
    std::map<std::string, std::vector<PurchaseCallback>> pendingPurchases;
    bool isToldOfWaiting = false;
};
