#pragma once

#include "meta/offers/MenuProposalBase.h"

/// A free spin of the roulette every so often; subscribers wait less.
class FreeChestProposal final : public MenuProposalBase {
public:
    /// The longest pause between chests, from the data.
    static TimeSpan LongestPause() { return longestPause; }
    /// When the next chest is due; the minimum date while none is awaited.
    static inline const Stored<DateTime> AppearTime{"free_chest_appear_time",
                                                    StoredRule::DueTime(&LongestPause).PaidOnce()};

    float ProposalMinutes() const;

    bool IsProposalAvailable() const override;
    void DisappearProposal() override;

private:
    static inline TimeSpan longestPause = TimeSpan::FromDays(1);

    void OnLoaded() override;

    std::vector<float> proposalMinutesTimes;  ///< Without a subscription, by the number of chests taken.

    COMPONENT(FreeChestProposal, MenuProposalBase, proposalMinutesTimes)
};
