#pragma once

#include "engine/scene/Scene.h"
#include "frame/data/Stored.h"
#include "gui/core/PopupType.h"

enum class ForcePopupProposalType { None, X2Coins, UpgradeProposal, OneMoreChestProposal };
ENUM(ForcePopupProposalType, None, X2Coins, UpgradeProposal, OneMoreChestProposal)

/// An offer that greets the player in the menu as a popup. Only the double-coins popup ever marks its offer as shown;
/// any other comes at every entry for as long as it is available.
class ForcePopupProposalBase : public Component {
public:
    ForcePopupProposalType ProposalType() const { return type; }
    PopupType GetPopupType() const { return popupType; }

    /// Shared by all offers of one popup.
    Stored<DateTime> LastProposalTime() const;

    virtual bool IsProposalAvailable() const;
    virtual void DisappearProposal();

private:
    ForcePopupProposalType type = ForcePopupProposalType::None;
    PopupType popupType = PopupType::None;
    int matchCount = 0;  ///< Wins before it first appears.
    float minutesBetweenProposal = 0;

    COMPONENT(ForcePopupProposalBase, Component, type, popupType, matchCount, minutesBetweenProposal)
};
