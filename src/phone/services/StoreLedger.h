#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Describe.h"

/// What the player has bought from the stand-in store. Every change is on disk before the call returns.
class StoreLedger final {
public:
    /// One paid period of a plan, in whole Unix seconds. The fields are spelt as the game reads them.
    struct Order {
        std::string productID;
        std::string orderID;
        std::int64_t purchaseDate = 0;
        std::int64_t expirationDate = 0;
        bool renews = true;  ///< Whether another period is still to follow this one.

        RECORD(Order, productID, orderID, purchaseDate, expirationDate, renews)
    };

    static StoreLedger Load();

    /// Bought for good, or a plan that is running.
    bool Owns(const std::string& productId);
    bool HasEverSubscribed(const std::string& productId) const;
    void AddForGood(const std::string& productId);
    void Subscribe(const std::string& productId, int periodDays);
    /// Lets the running plans run out, or ends them on the spot.
    void EndSubscriptions(bool isImmediately);

    // Each is the order as JSON, or empty.
    std::string OrderAt(double unixSeconds);
    std::string OrderWithId(const std::string& orderId);
    std::string LastOrder();

private:
    void Renew();
    void AddOrder(const std::string& productId, std::int64_t start, std::int64_t length);
    std::string NewestOrder(const auto& isWanted);

    std::set<std::string> owned;
    std::vector<Order> orders;

    RECORD(StoreLedger, owned, orders)
};
