/*
 * Declares a table of looks keyed by offer type and the tab that wears one of them at a time.
 */
#pragma once

#include "meta/offers/MenuProposalBase.h"

class ParticleSystemHandler;
class SkeletonAnimation;
class vx2dBaseSprite;
class vx2dUIItem;

/// How one kind of offer looks on a GUIProposalTab.
struct ProposalInfo {
    MenuProposalType proposalType = MenuProposalType::None;
    std::string spriteName;
    Color color;
    // The tab doesn't apply the two label sources itself; they are read through GetProposalInfo.
    std::string descriptionLabelSource;
    std::string buttonLabelSource;
    std::string animationName;  ///< May be empty.

    RECORD(ProposalInfo, proposalType, spriteName, color, descriptionLabelSource, buttonLabelSource, animationName)
};

/// One tab that can dress as any offer.
class GUIProposalTab final : public Component {
public:
    /// Null changes nothing.
    void Initialize(const MenuProposalBase* menuProposal);

    const Ref<vx2dUIItem>& BuyButton() const { return buyButton; }
    // Holds default values until the first offer is set. The reference stays valid, but its
    // contents change with the next Initialize.
    const ProposalInfo& GetProposalInfo() const { return cachedInfo; }

private:
    // Searched from the front, so of two entries for one type the first wins.
    std::vector<ProposalInfo> proposalsInfo;
    Ref<vx2dBaseSprite> iconSprite;
    Ref<vx2dBaseSprite> backSprite;
    Ref<SkeletonAnimation> proposalAnimation;
    Ref<vx2dUIItem> buyButton;
    Ref<Transform> crownEffectTransform;

    ProposalInfo cachedInfo;
    // Empty until Initialize first receives an offer.
    Ref<ParticleSystemHandler> cachedParticle;

    COMPONENT(GUIProposalTab, Component, proposalsInfo, iconSprite, backSprite, proposalAnimation, buyButton,
              crownEffectTransform)
};
