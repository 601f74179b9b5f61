#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "platform/store/PurchaseCallbackInfo.h"

class ShopItem;

enum class StatusCode { None, OK, NoInternetConnection };
ENUM(StatusCode, None, OK, NoInternetConnection)

/// How one attempt to buy an item ended.
struct Transaction {
    Transaction(StatusCode statusCode, QvTransactionState transactionState, ShopItem* shopItem,
                std::string rewardID = {}, std::string transactionID = {});

    /// The item has been granted: bought, bought again or restored.
    bool IsSuccessful() const { return statusCode == StatusCode::OK && transactionState != QvTransactionState::Failed; }
    std::string ToString() const;

    StatusCode statusCode;
    QvTransactionState transactionState;
    Ref<ShopItem> shopItem;
    std::string productID;
    std::string rewardID;       ///< Real money only.
    std::string transactionID;  ///< Real money only.
};

/// Empty when nothing was attempted: see ShopManager::Buy.
using PurchaseResult = std::optional<Transaction>;
using PurchaseCallback = Callback<const PurchaseResult&>;
