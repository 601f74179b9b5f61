#pragma once

#include "engine/scene/Scene.h"
#include "frame/data/Stored.h"

/// The names are part of stored keys.
enum class MenuProposalType { None, DailyGift, FreeChest, DiamondMembership, FreeChestWait };
ENUM(MenuProposalType, None, DailyGift, FreeChest, DiamondMembership, FreeChestWait)

/// An offer that can take the menu's one offer tab. ProposalsManager gives the tab to the first that is available.
class MenuProposalBase : public Component {
public:
    /// The manager chooses again inside this event, so an offer stores its new state first.
    static inline Event<MenuProposalBase&> OnDisappearProposal;

    MenuProposalType ProposalType() const { return type; }

    /// When it was last used; the minimum date if never, and never later than now.
    virtual DateTime LastProposalTime() const;
    virtual void SetLastProposalTime(DateTime value);

    virtual bool IsProposalAvailable() const { return IsUnlocked() && HasRested(proposalMinutesTime); }
    /// Once, when the manager wakes.
    virtual void IntializeProposal() {}
    /// Each time it is given the tab.
    virtual void AppearProposal() {}
    /// It has been used, or has run out.
    /// Within a settlement, the offers are chosen anew once its save holds the use.
    virtual void DisappearProposal();

protected:
    bool IsUnlocked() const;
    bool HasRested(float minutes) const;

    MenuProposalType type = MenuProposalType::None;
    int matchCount = 0;             ///< Wins before it first appears.
    float proposalMinutesTime = 0;  ///< The pause after each use.

private:
    Stored<DateTime> StoredTime() const;

    COMPONENT(MenuProposalBase, Component, type, matchCount, proposalMinutesTime)
};
