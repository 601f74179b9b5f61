#pragma once

#include "gui/core/GUIScreen.h"
#include "meta/roulette/GUIRouletteSlot.h"

class SkeletonAnimation;
struct AnimationEvent;

/// What every chest holds: a wheel that spins once by itself, pays and closes. The spin is always the same animation;
/// chance lies only in what is put on the slots beforehand. It must be made afresh for each showing.
class RouletteScreen final : public GUIScreen {
public:
    static inline Event<> OnNeedRestart;

    using GUIScreen::Hide;
    using GUIScreen::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;
    void Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    struct RouletteSlotInfo {
        Ref<Transform> parentBone;
        RouletteSlotType type = RouletteSlotType::Common;

        RECORD(RouletteSlotInfo, parentBone, type)
    };

    void OnEnable() override;

    void StartSpin();
    void ChooseDecoy();
    void InitializeSlots();
    /// Once, however often it is asked.
    void PayReward();
    void Celebrate(const RouletteRewardInfo& reward) const;
    Routine Open();
    void RouletteAnimation_OnEvent(const AnimationEvent& event);
    void CustomGUI_OnDebugGUI();

    Ref<Transform> coinsEffectTransform;
    Ref<Transform> confettiEffectTransform;
    std::vector<RouletteSlotInfo> slotsInfo;  ///< The wheel stops on the Winner's bone.
    Ref<GUIRouletteSlot> slotTemplate;
    Ref<SkeletonAnimation> rouletteAnimation;
    float timeOpen = 1;                      ///< From the end of the spin until the screen closes.
    Ref<GUIControl> hideControl;             ///< Dims the surroundings as the wheel stops...
    Ref<GUIControl> hideDescriptionControl;  ///< ...once this caption has come.
    Ref<GUIControl> fadeControl;             ///< The cover from which the screen fades in.

    std::vector<Ref<GUIRouletteSlot>> cachedSlots;
    Ref<GUIRouletteSlot> rewardSlot;
    bool isPaid = false;

    COMPONENT(RouletteScreen, GUIScreen, coinsEffectTransform, confettiEffectTransform, slotsInfo, slotTemplate,
              rouletteAnimation, timeOpen, hideControl, hideDescriptionControl, fadeControl)
};
