#pragma once

#include "meta/offers/TimedProposal.h"

/// Double coins, on sale for a limited time from the moment that the offer first appears.
class X2CoinsProposal final : public TimedProposal {
public:
    /// When the running offer ends; the minimum date while none runs.
    static Stored<DateTime> AppearTime() { return {"x2coins_appear_time"}; }

    void IntializeProposal() override;
    void AppearProposal() override;
    void DisappearProposal() override;

private:
    void Close(DateTime endedAt);

    float appearProposalMinutes = 60;

    COMPONENT(X2CoinsProposal, TimedProposal, appearProposalMinutes)
};
