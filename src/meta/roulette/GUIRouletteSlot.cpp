/*
 * Turns a roulette reward into a slot's picture and caption, and dims the slot when the wheel is
 * about to stop. InitSlot must come first: it stores the reward and whether the slot wins, and
 * ShowReward picks the picture from that stored reward. Emoji and penguins get a figure from
 * CreateFakeItem, which may also leave a particle handler. PrepareSlot later relies on both the
 * winner flag and that handler.
 */
#include "meta/roulette/GUIRouletteSlot.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "flight/consumables/ConsumableInfo.h"
#include "flight/effects/ParticleSystemHandler.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "gui/core/GUIControl.h"
#include "gui/core/GUIManager.h"
#include "gui/core/LocalisationManager.h"
#include "gui/core/LocalizationKeys.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/tween/TweenColor.h"
#include "meta/roulette/GUIRouletteSlotItem.h"

REGISTER(GUIRouletteSlot)

namespace {

constexpr float CoinsScale = 0.5555f;
constexpr float ShopItemScale = 0.75f;

// Scales x and y but keeps the depth: (10, 20, -1) with a multiplier of 2 becomes (20, 40, -1). It
// multiplies the current position, so a second call on the same transform scales it again.
void AdaptToRetina(Transform& transform) {
    transform.SetLocalPosition(
        GUIRouletteSlot::ScaleExceptZCoordinate(transform.LocalPosition(), GUIManager::RetinaMultiplier()));
}

}  // namespace

Transform* GUIRouletteSlot::RewardSpriteParentTransform() const {
    return rewardSprite->GetTransform().Parent();
}

void GUIRouletteSlot::InitSlot(RouletteSlotType slotType, const RouletteRewardInfo& sourceInfo) {
    isWinnerSlot = slotType == RouletteSlotType::Winner;
    // ShowReward reads this copy, so it must be stored before the label is set.
    currentRewardInfo = sourceInfo;
    hideControl->HideImmediately();
    AdaptToRetina(rewardLabel->GetTransform());
    rewardLabel->SetText(ShowReward());
    // A prize without a caption, such as the Jackpot, has no tag either, rather than an empty one.
    if (captionTag) captionTag->SetActive(!rewardLabel->Text().empty());
}

void GUIRouletteSlot::PrepareSlot() {
    if (isWinnerSlot) return;
    hideControl->Show();
    // Set only for an emoji figure, whose particles have to end as the slot darkens.
    if (handler) {
        handler->Stop();
        handler->Clear();
    }
}

std::string GUIRouletteSlot::ShowReward() {
    const RouletteRewardInfo& reward = currentRewardInfo;
    LocalisationManager& texts = *LocalisationManager::Instance();

    // Coins are the only kind with an amount in the caption: the prefix text, then the number.
    if (reward.IsCoins()) {
        AdaptToRetina(rewardSprite->GetTransform());
        rewardSprite->SetSprite(reward.spriteName);
        rewardSprite->SetScale(Vector3(CoinsScale));
        return texts.GetTextByKey(LocalizationKeys::LABEL_PREFIX_COINS) + ToText(reward.CoinsReward());
    }
    if (const bool isEmoji = reward.type == RouletteRewardType::Emoji;
        isEmoji || reward.type == RouletteRewardType::Penguin) {
        // The figure takes the sprite's place; the caption is returned whether or not a template
        // is found for it.
        rewardSprite->GetObject().SetActive(false);
        CreateFakeItem(reward.type);
        return texts.GetTextByKey(isEmoji ? LocalizationKeys::ROULETTE_EMOJI : LocalizationKeys::ROULETTE_PENGUIN);
    }
    if (const ConsumableInfo* item = reward.GetConsumableInfo()) {
        rewardSprite->SetSprite(item->RouletteSpriteName());
        rewardSprite->SetScale(Vector3(ShopItemScale));
        return item->LocalizationName();
    }
    // Shop items without a catalogue entry and kinds not handled above end here; the empty caption
    // makes InitSlot hide the tag.
    if (reward.IsShopItem()) Log::Warning("The catalogue lacks the roulette's {}", EnumName(reward.type));
    return "";
}

void GUIRouletteSlot::CreateFakeItem(RouletteRewardType type) {
    const auto entry = std::ranges::find(fakeSlotItems, type, &FakeRouletteInfoItem::rewardType);
    // A missing entry and an entry without a template are treated alike: no figure is made.
    if (entry == fakeSlotItems.end() || !entry->slotItemTemplate) return;

    const GUIRouletteSlotItem& item = Instantiate(*entry->slotItemTemplate, entry->parentTransform.Get());
    AdaptToRetina(*entry->parentTransform);
    // Zeroed so that the figure sits exactly at its parent, whose own position carries the retina
    // scaling.
    item.GetTransform().SetLocalPosition({});

    SceneObject& figure = item.GetSkeletonAnimation().GetObject();
    // The sprite is inactive by now, so the fade has to act on the figure instead.
    fadeTweenColor->SetTarget(&figure);
    if (type == RouletteRewardType::Emoji) {
        handler = ParticleSystemManager::Instance()->CreateSystem(ParticleSystemKeys::FX_ROULETTESCREEN_POOP,
                                                                  &figure.GetTransform());
    }
}
