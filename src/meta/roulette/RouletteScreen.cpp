/*
 * Runs one showing of the roulette, from a covered wheel to the paid prize. Show starts the spin
 * and fills the slots, then lets the cover fade once the screen is up. From there the animation's
 * events take over: they play the sounds, dim the surroundings and at last start Open, which pays,
 * celebrates, waits and hides the screen. The winner is owed before the wheel comes to rest, so
 * the spin only reveals it, and a stop of the application can pay it early.
 */
#include "meta/roulette/RouletteScreen.h"

#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/DebugGui.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/app/CustomGUI.h"
#include "frame/app/GameManager.h"
#include "frame/data/Settlement.h"
#include "frame/util/ArrayExtention.h"
#include "gui/core/GUIManager.h"
#include "meta/gifts/DailyGiftScreen.h"
#include "meta/roulette/RouletteManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/vibration/VibrationType.h"

REGISTER(RouletteScreen)

namespace {

/// A wheel that shows with no prize owed, as the debug overlay opens it, which draws one that nothing has paid for.
const PayingFlow SpareWheelFlow{"spare-wheel", PayingFlow::ForDevelopment};

// These names must equal the events in the animation's data, since an event with another name is
// ignored.
constexpr std::string_view SPIN_EVENT_SWITCH_SOUND = "Switch_Sound";
constexpr std::string_view SPIN_EVENT_FADE_START = "Fade_Start";
constexpr std::string_view SPIN_EVENT_END = "Spin_End";

struct Fanfare {
    RouletteRewardType type;
    std::string_view rewardEffectKey;
    std::string_view rewardEffectSoundKey;
};

// Looked up by exact type, so a type without a row gets neither effect nor sound from here.
constexpr Fanfare Fanfares[] = {
    {RouletteRewardType::CoinsSmall, ParticleSystemKeys::FX_ROULETTE_COINS_SMALL, AudioKeys::UI::COINS_FEW},
    {RouletteRewardType::CoinsMedium, ParticleSystemKeys::FX_ROULETTE_COINS_MEDIUM, AudioKeys::UI::COINS_MIDDLING},
    {RouletteRewardType::CoinsLarge, ParticleSystemKeys::FX_ROULETTE_COINS_LARGE, AudioKeys::UI::COINS_MANY},
    {RouletteRewardType::Consumable, ParticleSystemKeys::FX_ROULETTESCREEN_UPGRADE, AudioKeys::UI::KO_COINS_3},
};

RouletteRewardInfo RewardFor(RouletteSlotType type) {
    const RouletteManager& manager = *RouletteManager::Instance();
    switch (type) {
        // Drawn when the chest was used up; or now, for a wheel that nothing has paid for.
        case RouletteSlotType::Winner: {
            const std::optional<RouletteRewardInfo> owed = RouletteManager::OwedPrize();
            if (owed) return *owed;
            // Undone: the player has been told, and the wheel spins for nothing.
            return RouletteManager::OwePrize(SpareWheelFlow).value_or(RouletteRewardInfo{});
        }
        case RouletteSlotType::FakeItem: return manager.GenerateFakeReward();
        // Common slots land here, and so do the Nearby ones that weren't turned into a decoy.
        default: return manager.GenerateCommonReward();
    }
}

void PlayEffectAt(std::string_view name, Transform& place) {
    ParticleSystemManager::Instance()->PlaySystemAt(name, &place, place.Position());
}

}  // namespace

void RouletteScreen::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    fadeControl->GetObject().SetActive(true);
    fadeControl->ShowImmediately();
    // Comes before InitializeSlots, which places the slots by the positions of the wheel's bones.
    StartSpin();
    InitializeSlots();

    // Handed to the base class as its completion, so the cover lifts only after the screen has
    // been shown. The caller's own completion runs right after the fade starts, without waiting
    // for its end.
    const auto fadeIn = [this, onFinished] {
        fadeControl->Hide([](GUIControl& cover) { cover.GetObject().SetActive(false); });
        onFinished(*this);
    };
    GUIScreen::Show(fadeIn, immediately, delay, callInvokes);
}

void RouletteScreen::Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    // Both flags are cleared before the base class hides the screen, so whatever runs on
    // completion already finds them false.
    StatisticsManager::SetIsIngameChestTaken(false);
    DailyGiftScreen::isRouletteReward = false;
    GUIScreen::Hide(std::move(onFinished), immediately, delay, callInvokes);
}

void RouletteScreen::OnEnable() {
    Listen(rouletteAnimation->OnEvent,
           [this](const TrackEntry&, const AnimationEvent& event) { RouletteAnimation_OnEvent(event); });
    // The chest has been used up, and the player may not be back to see the wheel stop.
    Listen(GameManager::OnApplicationStop, &RouletteScreen::PayReward);
    Listen(CustomGUI::OnDebugGUI(), &RouletteScreen::CustomGUI_OnDebugGUI);
}

void RouletteScreen::StartSpin() {
    hideControl->HideImmediately();
    hideDescriptionControl->HideImmediately();
    // Clears what an earlier spin left in the pose, as the debug buttons can start the wheel
    // again.
    rouletteAnimation->ShowRestPose();
    rouletteAnimation->SetAnimation(0, rouletteAnimation->ConfiguredAnimation(), false);
    // Applies the first frame at once, with no time passing, so the bones are in place for whoever
    // reads them next.
    rouletteAnimation->Advance(0);
}

void RouletteScreen::ChooseDecoy() {
    // With a chance of 30, a roll of 29 goes on to place a decoy and a roll of 30 doesn't. A
    // chance of 0 never places one.
    if (RouletteManager::Instance()->PercentsChanceFakeItem() <= static_cast<float>(Random::Range(0, 100))) return;

    // Points into slotsInfo, so that the chosen entry itself changes; the vector must not grow
    // meanwhile.
    std::vector<RouletteSlotInfo*> nearby;
    for (RouletteSlotInfo& info : slotsInfo) {
        if (info.type == RouletteSlotType::Nearby) nearby.push_back(&info);
    }
    if (RouletteSlotInfo* decoy = ArrayExtention::RandomObject(nearby)) decoy->type = RouletteSlotType::FakeItem;
}

void RouletteScreen::InitializeSlots() {
    // Has to precede the loop, which reads each slot's type to choose its reward.
    ChooseDecoy();
    for (const auto& [bone, type] : slotsInfo) {
        GUIRouletteSlot& slot = Instantiate(*slotTemplate, bone->Position(), FromAngle(0), bone.Get());
        slot.InitSlot(type, RewardFor(type));
        cachedSlots.emplace_back(slot);
        if (type == RouletteSlotType::Winner) rewardSlot = slot;
    }
    // Without a winning slot PayReward does nothing, and a prize that is owed stays owed.
    if (!rewardSlot) Log::Warning("The roulette has no winning slot");
}

void RouletteScreen::PayReward() {
    // The slot is tested first, so a call before the slots are filled doesn't use up the one
    // payment.
    if (rewardSlot && !std::exchange(isPaid, true)) RouletteManager::PayOwedPrize();
}

void RouletteScreen::Celebrate(const RouletteRewardInfo& reward) const {
    if (reward.IsShopItem()) PlayEffectAt(ParticleSystemKeys::FX_CONFETTI, *confettiEffectTransform);

    const auto* fanfare = std::ranges::find(Fanfares, reward.type, &Fanfare::type);
    if (fanfare == std::end(Fanfares)) return;
    PlayEffectAt(fanfare->rewardEffectKey, *coinsEffectTransform);
    AudioManager::PlayAudioWithKey(fanfare->rewardEffectSoundKey);
}

Routine RouletteScreen::Open() {
    // Paid before the wait, so the prize doesn't depend on the screen staying open for timeOpen.
    PayReward();
    if (rewardSlot) Celebrate(rewardSlot->CurrentRewardInfo());
    co_await Seconds(timeOpen);
    StopAllRoutines();
    GUIManager::HideActiveScreen();
}

void RouletteScreen::RouletteAnimation_OnEvent(const AnimationEvent& event) {
    if (event.name == SPIN_EVENT_SWITCH_SOUND) {
        AudioManager::PlayAudioWithKey(AudioKeys::UI::ROLL_SPIN);
        GameManager::PlayVibration(VibrationType::Selection);
    } else if (event.name == SPIN_EVENT_FADE_START) {
        hideDescriptionControl->Show(Bind(this, [this] { hideControl->Show(); }));
        // The slots are prepared at once, while the dimming waits for the caption.
        for (const Ref<GUIRouletteSlot>& slot : cachedSlots) slot->PrepareSlot();
    } else if (event.name == SPIN_EVENT_END) {
        StartRoutine(Open());
    }
}

void RouletteScreen::CustomGUI_OnDebugGUI() {
    float y = 0;
    // y grows before it is used, so the buttons sit at 50, 100 and 150. Each of them replays the
    // animation over the slots as they are, and isPaid isn't reset.
    for (const char* caption : {"Coins \nSmall", "Coins \nMedium", "Coins \nLarge"}) {
        if (DebugGui::Button({0, y += 50, 100, 50}, caption)) StartSpin();
    }
}
