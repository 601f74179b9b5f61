/*
 * Overrides the availability test alone; its data, stored time and disappearance come from
 * MenuProposalBase.
 */
#pragma once

#include "meta/offers/MenuProposalBase.h"

/// The standing invitation to subscribe.
class DiamondMembershipProposal final : public MenuProposalBase {
public:
    bool IsProposalAvailable() const override;

private:
    COMPONENT(DiamondMembershipProposal, MenuProposalBase)
};
