/*
 * Turns item templates into a live catalogue, answers lookups in it and routes purchases to the
 * shop of the chosen currency. Awake has to run first: it fills the catalogue, creates the shops
 * and hands them the items. The static lookups then search that one list through Instance, and the
 * pointers they return belong to the catalogue, not to the caller. When the store's products
 * arrive, the current subscription is reported to the store bridge.
 */
#include "shop/ShopManager.h"

#include "flight/consumables/ConsumableInfo.h"
#include "platform/store/QvStoreManager.h"
#include "shop/items/MiniBankInfo.h"
#include "shop/items/SaveMeInfo.h"
#include "shop/items/ShopItemSubscription.h"
#include "shop/items/SkinShopInfo.h"
#include "shop/shops/ShopCoinsLerp.h"
#include "shop/shops/ShopFree.h"
#include "shop/shops/ShopGems.h"
#include "shop/shops/ShopReal.h"
#include "shop/subscription/SubscriptionManager.h"

REGISTER(ShopManager)

void ShopManager::Buy(ShopItem* item, CurrencyType type, PurchaseCallback onFinishCallback) {
    const auto& shops = Instance()->shops;
    const auto shop = std::ranges::find(shops, type, &Shop::GetCurrencyType);
    // The order matters: the null test guards CanBuy, and the shop is used only after the end
    // test. A refused purchase calls back with nullopt before Buy returns.
    if (!item || !item->CanBuy(type) || shop == shops.end()) return onFinishCallback(std::nullopt);
    (*shop)->Buy(*item, std::move(onFinishCallback));
}

bool ShopManager::IsPurchasesInSandbox() {
    return QvStoreManager::IsPurchasesInSandbox();
}

template <class Item>
std::vector<Item*> ShopManager::ItemsOf() {
    std::vector<Item*> found;
    for (const auto& item : Instance()->loadShopItems) {
        // The cast gives null for items of another class, so they are skipped, while classes
        // derived from Item are kept. The result follows the catalogue's order.
        if (auto* match = dynamic_cast<Item*>(item.Get())) found.push_back(match);
    }
    return found;
}

std::vector<ConsumableInfo*> ShopManager::Consumables() {
    return ItemsOf<ConsumableInfo>();
}

std::vector<SkinShopInfo*> ShopManager::SkinShopInfos() {
    return ItemsOf<SkinShopInfo>();
}

std::vector<MiniBankInfo*> ShopManager::Packs(bool isVip) {
    auto packs = ItemsOf<MiniBankInfo>();
    // Keeps the packs whose VIP flag equals the argument, so the two public lists never share a
    // pack.
    std::erase_if(packs, [&](const MiniBankInfo* pack) { return pack->IsVip() != isVip; });
    return packs;
}

ShopItem* ShopManager::FindItem(std::string_view shopItemID) {
    for (const auto& item : Instance()->loadShopItems) {
        // With duplicate ids the first item in the catalogue wins.
        if (item && item->ShopItemID() == shopItemID) return item.Get();
    }
    return nullptr;
}

ConsumableInfo* ShopManager::FindConsumable(ConsumablesType type) {
    const auto items = Consumables();
    const auto item = std::ranges::find(items, type, &ConsumableInfo::GetConsumablesType);
    // The vector is a temporary list of pointers, so the item outlives it.
    return item == items.end() ? nullptr : *item;
}

SaveMeInfo* ShopManager::SaveMeInfoValue() {
    // The cast turns both a missing item and one of another class into null.
    return dynamic_cast<SaveMeInfo*>(FindItem("save_me"));
}

ShopItemSubscription* ShopManager::Plan(SubscriptionItemType type) {
    const auto plans = ItemsOf<ShopItemSubscription>();
    const auto plan = std::ranges::find(plans, type, &ShopItemSubscription::SubscriptionType);
    return plan == plans.end() ? nullptr : *plan;
}

ShopItemSubscription* ShopManager::CachedStoreItemSubscriptionWeek() {
    return Plan(SubscriptionItemType::Week);
}

ShopItemSubscription* ShopManager::CachedStoreItemSubscriptionMonth() {
    return Plan(SubscriptionItemType::Month);
}

ShopItemSubscription* ShopManager::CachedStoreItemSubscriptionYear() {
    return Plan(SubscriptionItemType::Year);
}

void ShopManager::Awake() {
    SingletonBehaviour::Awake();

    // The exchange empties shopItems, so the template references are let go once the loop ends.
    for (const auto& itemTemplate : std::exchange(shopItems, {})) {
        ShopItem& item = Instantiate(*itemTemplate, Vector3(0), FromAngle(0), &GetTransform());
        item.GetObject().SetName(item.ShopItemID());
        // Each copy is initialized before it joins the catalogue, and so before a shop sees it.
        item.Initialize();
        loadShopItems.emplace_back(item);
    }

    shops.push_back(std::make_unique<ShopReal>());
    shops.push_back(std::make_unique<ShopCoins>());
    shops.push_back(std::make_unique<ShopGems>());
    shops.push_back(std::make_unique<ShopCoinsLerp>());
    shops.push_back(std::make_unique<ShopFree>());
    // Runs last, because the shops need the complete catalogue.
    for (const auto& shop : shops) shop->Initialize(loadShopItems);
}

void ShopManager::OnEnable() {
    Listen(ShopReal::OnAllStoreProductsReceived, &ShopManager::ShopReal_OnAllStoreProductsReceived);
}

void ShopManager::OnDestroy() {
    // The shops are shut down while this object and its items still exist.
    for (const auto& shop : shops) shop->Shutdown();
    SingletonBehaviour::OnDestroy();
}

void ShopManager::ShopReal_OnAllStoreProductsReceived() {
    // Without a subscription the id is empty, which the bridge passes over.
    const auto active = SubscriptionManager::SubscriptionForDate(SubscriptionManager::CheckedDate());
    QvStoreManager::SendSubscriptionPurchaseEvent(active.productID, "", true);
}
