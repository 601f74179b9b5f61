/*
 * Dresses the tab for the offer it is given, from the entry that matches the offer's type. It can
 * be called again for another offer, so each call must also undo what the last one left.
 */
#include "meta/offers/GUIProposalTab.h"

#include "engine/animation/SkeletonAnimation.h"
#include "flight/effects/ParticleSystemHandler.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dUIItem.h"

REGISTER(GUIProposalTab)

void GUIProposalTab::Initialize(const MenuProposalBase* menuProposal) {
    if (!menuProposal) return;

    const auto found = std::ranges::find(proposalsInfo, menuProposal->ProposalType(), &ProposalInfo::proposalType);
    // A type without an entry gets the default look, so nothing of the previous offer stays in
    // cachedInfo.
    cachedInfo = found == proposalsInfo.end() ? ProposalInfo{} : *found;
    backSprite->SetColor(cachedInfo.color);
    iconSprite->SetSprite(cachedInfo.spriteName);

    ParticleSystemManager& effects = *ParticleSystemManager::Instance();
    // Created once and kept, since another call would otherwise add a second shine to the same
    // icon.
    if (!cachedParticle)
        cachedParticle =
            effects.CreateSystem(ParticleSystemKeys::FX_MENUSCREEN_GIFT_SHINE, &iconSprite->GetTransform());
    if (menuProposal->ProposalType() == MenuProposalType::DiamondMembership) {
        effects.PlaySystemOnce(ParticleSystemKeys::FX_MENUSCREEN_VIP_CROWN_SHINE, crownEffectTransform.Get());
    }

    const bool isAnimated = !cachedInfo.animationName.empty();
    // Set both ways, so an offer without an animation hides the one before it.
    proposalAnimation->GetObject().SetActive(isAnimated);
    if (isAnimated) proposalAnimation->SetAnimation(0, cachedInfo.animationName, true);
}
