#pragma once

#include <string>

#include "engine/core/DateTime.h"

/// One paid period of a subscription, its dates in UTC. "None" has empty ids and minimum dates.
struct SubscriptionResult {
    std::string productID;
    std::string subscriptionID;
    std::string nextSubscriptionID;
    DateTime purchaseDate;
    DateTime expirationDate;
};
