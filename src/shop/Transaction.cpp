#include "shop/Transaction.h"

#include "shop/items/ShopItem.h"

Transaction::Transaction(StatusCode statusCode, QvTransactionState transactionState, ShopItem* shopItem,
                         std::string rewardID, std::string transactionID)
    : statusCode(statusCode),
      transactionState(transactionState),
      shopItem(shopItem),
      productID(shopItem ? shopItem->BundleProductID() : ""),
      rewardID(std::move(rewardID)),
      transactionID(std::move(transactionID)) {}

std::string Transaction::ToString() const {
    return fmt::format("StatusCode : {}, QvTransactionState : {},  productID : {}, rewardID : {}, transactionID : {}",
                       EnumName(statusCode), EnumName(transactionState), productID, rewardID, transactionID);
}
