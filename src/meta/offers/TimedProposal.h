#pragma once

#include "frame/app/Timer.h"
#include "meta/offers/MenuProposalBase.h"

/// An offer that counts down, in real time, to a date at which it disappears.
class TimedProposal : public MenuProposalBase {
public:
    /// Null while no countdown runs. Not to be kept.
    const Timer* ProposalTimer() const { return proposalTimer ? &*proposalTimer : nullptr; }

protected:
    /// Leaves a running countdown alone.
    void CountDownTo(const Stored<DateTime>& end);
    void DropTimer() { proposalTimer.reset(); }

private:
    void Update() override;

    std::optional<Timer> proposalTimer;

    COMPONENT(TimedProposal, MenuProposalBase)
};
