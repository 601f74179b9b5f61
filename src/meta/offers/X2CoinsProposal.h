#pragma once

#include "meta/offers/TimedProposal.h"

/// Double coins, on sale for a limited time from the moment that the offer first appears.
class X2CoinsProposal final : public TimedProposal {
public:
    /// How long the sale lasts, from the data.
    static TimeSpan SaleTime() { return saleTime; }
    /// When the running offer ends; the minimum date while none runs.
    static inline const Stored<DateTime> AppearTime{"x2coins_appear_time", StoredRule::DueTime(&SaleTime).PaidOnce()};

    void IntializeProposal() override;
    void AppearProposal() override;
    void DisappearProposal() override;

private:
    static inline TimeSpan saleTime = TimeSpan::FromHours(1);

    void OnLoaded() override;
    void Close(DateTime endedAt);

    float appearProposalMinutes = 60;

    COMPONENT(X2CoinsProposal, TimedProposal, appearProposalMinutes)
};
