/*
 * The pause between uses plays no part here: only the wins and the subscription decide.
 */
#include "meta/offers/DiamondMembershipProposal.h"

#include "shop/subscription/SubscriptionManager.h"

REGISTER(DiamondMembershipProposal)

bool DiamondMembershipProposal::IsProposalAvailable() const {
    return IsUnlocked() && !SubscriptionManager::IsSubscriptionActive();
}
