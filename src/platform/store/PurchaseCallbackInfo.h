#pragma once

#include <string>

#include "engine/core/Describe.h"

enum class QvTransactionState { Failed, Purchased, RePurchased, Restored };
ENUM(QvTransactionState, Failed, Purchased, RePurchased, Restored)

enum class QvPurchaseValidationState { Undefined, Valid, Invalid, EmptyInApp };
ENUM(QvPurchaseValidationState, Undefined, Valid, Invalid, EmptyInApp)

struct QvPurchaseDataAndroid {
    std::string signature;
    std::string purchaseDataJson;
};

/// A purchase or a restored one, as the game hears of it.
struct PurchaseCallbackInfo {
    std::string productID;
    std::string rewardID;
    std::string transactionID;  ///< This platform's store gives none.
    QvTransactionState transactionState = QvTransactionState::Failed;
    QvPurchaseValidationState validationState = QvPurchaseValidationState::Undefined;
    QvPurchaseDataAndroid dataAndroid;
};

/// A purchase as a store with native records reports it.
struct QvPurchaseCallbackInfo {
    std::string productID;
    std::string rewardID;
    std::string transactionID;
    QvTransactionState transactionState = QvTransactionState::Failed;
    QvPurchaseValidationState validationState = QvPurchaseValidationState::Undefined;
};
