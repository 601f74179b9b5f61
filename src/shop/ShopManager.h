#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "shop/CurrencyType.h"
#include "shop/Transaction.h"
#include "shop/shops/Shop.h"

class ConsumableInfo;
class MiniBankInfo;
class SaveMeInfo;
class ShopItemSubscription;
class SkinShopInfo;
enum class ConsumablesType;
enum class SubscriptionItemType;

/// The catalogue, and the one way to buy from it. It copies its item templates when it wakes and hands each purchase to
/// the shop of its currency.
class ShopManager final : public SingletonBehaviour<ShopManager> {
public:
    static constexpr float BASE_VALUE = 1000;
    static constexpr float UPGRADES_MAX_LEVEL = 100;
    static constexpr int UPGRADES_MAX_COUNT_IN_PACK = 5;

    /// Calls back exactly once: for real money when the store answers, otherwise before it returns. The result is empty
    /// when there is no item, it has no such price, the wallet is short or the store has not described it yet.
    /// Whether a one-time item is owned already is for the seller to check.
    static void Buy(ShopItem* item, CurrencyType type, PurchaseCallback onFinishCallback = nullptr);

    /// The amount of coins that rewards and packs are multiples of.
    static int BaseValue() { return static_cast<int>(BASE_VALUE); }
    static bool IsPurchasesInSandbox();

    static std::vector<ConsumableInfo*> Consumables();
    static std::vector<SkinShopInfo*> SkinShopInfos();
    static std::vector<MiniBankInfo*> MiniBankInfos() { return Packs(false); }
    static std::vector<MiniBankInfo*> MiniBankVipInfos() { return Packs(true); }

    // Null when the catalogue lacks the item.
    static ShopItem* FindItem(std::string_view shopItemID);
    static ConsumableInfo* FindConsumable(ConsumablesType type);
    static ShopItem* CachedNoAds() { return FindItem("noads"); }
    static SaveMeInfo* SaveMeInfoValue();
    static ShopItemSubscription* CachedStoreItemSubscriptionWeek();
    static ShopItemSubscription* CachedStoreItemSubscriptionMonth();
    static ShopItemSubscription* CachedStoreItemSubscriptionYear();

private:
    template <class Item>
    static std::vector<Item*> ItemsOf();
    static std::vector<MiniBankInfo*> Packs(bool isVip);
    static ShopItemSubscription* Plan(SubscriptionItemType type);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ShopReal_OnAllStoreProductsReceived();

    std::vector<Ref<ShopItem>> shopItems;      ///< Templates.
    std::vector<Ref<ShopItem>> loadShopItems;  ///< Their copies: the catalogue.
    std::vector<std::unique_ptr<Shop>> shops;

    COMPONENT(ShopManager, Component, shopItems)
};
