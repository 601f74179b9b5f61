#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Describe.h"

/// What the player has bought from the stand-in store. Every change is on disk before the call returns.
///
/// A purchase stays pending until the game acknowledges it, which it does once a save holds what it granted: until then
/// the store hands it over again at every start, so that a crash or a full disk cannot swallow what was paid for. Only
/// then is a coin pack used up and a one-time item or a plan acknowledged. Counts and dates that the file cannot mean
/// are refused or brought within the calendar as it is read.
class StoreLedger final {
public:
    /// One plan from its first paid period on, in whole Unix seconds. The periods that renewed it are counted, not
    /// listed: each is as long as the first, and the game hears of each one by one, with the fields spelt as it reads
    /// them.
    struct Order {
        std::string productID;
        std::string orderID;
        std::int64_t purchaseDate = 0;
        std::int64_t expirationDate = 0;
        bool renews = true;  ///< Whether another period is still to follow the last one.
        std::int64_t renewals = 0;

        RECORD(Order, productID, orderID, purchaseDate, expirationDate, renews, renewals)
    };

    /// Charged, but perhaps not yet granted for good.
    struct Purchase {
        std::string orderID;
        std::string productID;

        RECORD(Purchase, orderID, productID)
    };

    static StoreLedger Load();

    /// Bought for good, or a plan that is running.
    bool Owns(const std::string& productId);
    bool HasEverSubscribed(const std::string& productId) const;
    /// Records the purchase as pending, with a plan of that many days, or else for good unless it is consumable.
    /// Nothing, and nothing changed, unless it is on disk.
    std::optional<Purchase> Charge(const std::string& productId, int periodDays, bool isConsumable);
    const std::vector<Purchase>& Pending() const { return pending; }
    /// The game has saved what the purchase gave. Whether the purchase is no longer pending, on disk: if that cannot be
    /// written down, it stays pending, and the game knows it by its order when it is handed over again.
    bool Acknowledge(const std::string& orderId);
    /// For one-time items only, as they are.
    const std::set<std::string>& OwnedForGood() const { return owned; }
    /// Lets the running plans run out, or ends them on the spot.
    void EndSubscriptions(bool isImmediately);

    // Each is the period as JSON, or empty.
    std::string OrderAt(double unixSeconds);
    std::string OrderWithId(const std::string& orderId);
    std::string LastOrder();

    /// The purchase data that the store signs: the product and, while it is being handed over, the order.
    static std::string PurchaseData(const std::string& productId, const std::string& orderId = {});

private:
    /// What the reader would refuse or change is never written: whether it is on disk.
    bool Save() const;
    void Renew();
    void AddPlan(const std::string& productId, std::int64_t start, std::int64_t length);
    std::string NewestPeriod(const auto& findPeriod);

    std::set<std::string> owned;
    std::vector<Order> orders;
    std::vector<Purchase> pending;
    std::int64_t purchaseCount = 0;  ///< Numbers the orders.

    RECORD(StoreLedger, owned, orders, pending, purchaseCount)
};
