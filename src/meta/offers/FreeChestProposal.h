#pragma once

#include "meta/offers/MenuProposalBase.h"

/// A free spin of the roulette every so often; subscribers wait less.
class FreeChestProposal final : public MenuProposalBase {
public:
    /// When the next chest is due; the minimum date while none is awaited.
    static Stored<DateTime> AppearTime() { return {"free_chest_appear_time"}; }

    float ProposalMinutes() const;

    /// Also keeps the awaited chest within one pause of the last, where a clock set back may have left it.
    bool IsProposalAvailable() const override;
    void DisappearProposal() override;

private:
    std::vector<float> proposalMinutesTimes;  ///< Without a subscription, by the number of chests taken.

    COMPONENT(FreeChestProposal, MenuProposalBase, proposalMinutesTimes)
};
