#pragma once

#include "meta/offers/ForcePopupProposalBase.h"

/// A second chest for a video, offered once after each free one. The popup itself withdraws the offer.
class ForceOneMoreChestProposal final : public ForcePopupProposalBase {
public:
    bool IsProposalAvailable() const override;
    void DisappearProposal() override {}

private:
    COMPONENT(ForceOneMoreChestProposal, ForcePopupProposalBase)
};
