/*
 * Builds the full product ids of the subscriptions from the short ids in the settings, and reads
 * the app id and the Google Play key through UserSettings, handing over this object's own value
 * with each.
 */
#include "platform/store/QvStoreSettings.h"

#include "engine/host/Application.h"
#include "engine/host/UserSettings.h"

REGISTER(QvStoreSettings)

std::vector<std::string> QvStoreSettings::SubscriptionStoreItemsIDs() {
    std::vector<std::string> productIds;
    for (const std::string& itemId : Instance().subscriptionShopItemsIds) {
        // With the identifier "com.a.game" and the item "week" this gives "com.a.game.iap.week".
        // Order and duplicates are kept.
        productIds.push_back(fmt::format("{}.iap.{}", Application::Identifier(), itemId));
    }
    return productIds;
}

std::string QvStoreSettings::ITunesAppId() {
    return UserSettings::GetString("store.iTunesAppId", Instance().iTunesAppId);
}

std::string QvStoreSettings::GooglePlayAppPublicKey() {
    return UserSettings::GetString("store.googlePlayAppPublicKey", Instance().googlePlayAppPublicKey);
}
