/*
 * Swaps the base's win count and pause for a flag that FreeChestProposal raises at each use.
 */
#include "meta/offers/ForceOneMoreChestProposal.h"

#include "meta/statistics/StatisticsManager.h"
#include "shop/subscription/SubscriptionManager.h"

REGISTER(ForceOneMoreChestProposal)

bool ForceOneMoreChestProposal::IsProposalAvailable() const {
    return StatisticsManager::IsOneMoreChestActive && !SubscriptionManager::IsSubscriptionActive();
}
