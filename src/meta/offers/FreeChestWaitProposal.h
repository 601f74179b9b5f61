#pragma once

#include "meta/offers/TimedProposal.h"

/// The countdown to the next free chest.
class FreeChestWaitProposal final : public TimedProposal {
public:
    bool IsProposalAvailable() const override;
    void IntializeProposal() override;
    void AppearProposal() override;
    void DisappearProposal() override;

private:
    COMPONENT(FreeChestWaitProposal, TimedProposal)
};
