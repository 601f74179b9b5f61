#pragma once

#include "frame/app/ScriptableSingleton.h"

/// What the store bridge needs to know about this game's place in the store.
class QvStoreSettings final : public ScriptableSingleton<QvStoreSettings> {
public:
    /// The product ids of the subscription plans.
    static std::vector<std::string> SubscriptionStoreItemsIDs();
    static std::string ITunesAppId();
    static std::string GooglePlayAppPublicKey();

    std::vector<std::string> subscriptionShopItemsIds;
    std::string iTunesAppId;
    std::string googlePlayAppPublicKey;
    std::string purchaseEventHost;

    FIELDS(QvStoreSettings, Object, subscriptionShopItemsIds, iTunesAppId, googlePlayAppPublicKey, purchaseEventHost)
};
