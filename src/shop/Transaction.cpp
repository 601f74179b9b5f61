/*
 * Records the outcome of a purchase: its status, its state, the item and the ids that go with it.
 */
#include "shop/Transaction.h"

#include "shop/items/ShopItem.h"

// The product id is copied from the item at construction and is empty without one, so ToString can
// print it without touching the item.
Transaction::Transaction(StatusCode initialStatusCode, QvTransactionState initialTransactionState,
                         ShopItem* initialShopItem, std::string initialRewardID, std::string initialTransactionID)
    : statusCode(initialStatusCode),
      transactionState(initialTransactionState),
      shopItem(initialShopItem),
      productID(initialShopItem ? initialShopItem->BundleProductID() : ""),
      rewardID(std::move(initialRewardID)),
      transactionID(std::move(initialTransactionID)) {}

std::string Transaction::ToString() const {
    return fmt::format("StatusCode : {}, QvTransactionState : {},  productID : {}, rewardID : {}, transactionID : {}",
                       EnumName(statusCode), EnumName(transactionState), productID, rewardID, transactionID);
}
