/*
 * Presents the outcome of a match and plays the sounds, particles and vibration around its
 * leaderboard. Show prepares the penguin skeletons before the screen appears, and the public
 * handlers react to the leaderboard's scrolling and to skeleton tracks and events. Leagues reached
 * are gathered in one list, which also decides whether confetti is due. A tap on the continue
 * button is passed on to listeners and does not close the screen here.
 */
#include "meta/results/ResultScreen.h"

#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/DebugGui.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/app/CustomGUI.h"
#include "frame/app/GameManager.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/leaderboard/GUILeagueThresholdCell.h"
#include "platform/vibration/VibrationType.h"

REGISTER(ResultScreen)

void ResultScreen::Initialize(bool isWin) {
    resultTextMesh->SetText(isWin ? "VICTORY" : "YOU LOSE");
}

void ResultScreen::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    for (const Ref<SkeletonAnimation>& penguin : leaderboardPenguinAnimations) {
        // The penguins start out inactive, and nothing in this class activates them.
        penguin->GetObject().SetActive(false);
        Transform& place = penguin->GetTransform();
        place.SetLocalPosition(place.LocalPosition() * GameManager::RetinaMultiplier());
    }
    GUIScreen::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void ResultScreen::Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    // The money sound is started by PimpAnimation_State_Start, so leaving the screen has to stop
    // it.
    AudioManager::StopAudioWithKey(AudioKeys::UI::MONEY, 0);
    GUIScreen::Hide(std::move(onFinished), immediately, delay, callInvokes);
}

void ResultScreen::PlayAwardsEffects() const {
    ParticleSystemManager& effects = *ParticleSystemManager::Instance();
    effects.PlaySystemOnce(ParticleSystemKeys::FX_LEADER_BOARD_CUP_SHINE, &cupSprite->GetTransform());
    effects.PlaySystemOnce(ParticleSystemKeys::FX_LEADER_BOARD_COIN_SHINE, &rewardSprite->GetTransform());
}

void ResultScreen::PlayConfettiEffect() const {
    ParticleSystemManager::Instance()->PlaySystemAt(ParticleSystemKeys::FX_CONFETTI_SHOWER_RESULT,
                                                    confettiEffectRoot.Get(), confettiEffectRoot->Position());
    GameManager::PlayVibration(VibrationType::Peek);
}

void ResultScreen::LeaderboardScrollView_OnLeagueReach(GUILeagueThresholdCell& reachedLeagueCell,
                                                       GUILeagueThresholdCell* nextLeagueCell) {
    // The check must come before the push, because only the first league sets off confetti: three
    // leagues reached give one burst and three entries.
    if (thresholdCellList.empty()) PlayConfettiEffect();
    thresholdCellList.push_back({&reachedLeagueCell, nextLeagueCell});
}

void ResultScreen::LeaderboardScrollView_OnRecordPositionChange() {
    GameManager::PlayVibration(VibrationType::Selection);
}

void ResultScreen::PimpAnimation_State_Start(const TrackEntry& track) {
    // Tracks with another name are ignored; only the idle one named in the component's data brings
    // the money effect and its sound.
    if (track.Name() != penguinIdleAnimationName) return;
    ParticleSystemManager::Instance()->PlaySystemAt(ParticleSystemKeys::FX_LEADERBOARD_MONEY_STRONG,
                                                    &pimpAnimation->GetTransform(), moneyEffectTransform->Position());
    AudioManager::PlaySingleAudioWithKey(AudioKeys::UI::MONEY);
}

void ResultScreen::BoardAnimation_State_Event(const TrackEntry&, const AnimationEvent& event) {
    // Events are matched by the name set on the component, and others pass without effect.
    if (event.name != snowEventName) return;
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_RESULT_BOARD_SNOW, fxSnowTransform.Get());
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Penguin::SAND);
}

void ResultScreen::OnEnable() {
    // Forwarded as a static event, so listeners need no reference to this screen.
    Listen(tapToContinueButton->OnClick, [] { OnTapToContinueClick(); });
    Listen(CustomGUI::OnDebugGUI(), &ResultScreen::CustomGUI_OnDebugGUI);
}

void ResultScreen::CustomGUI_OnDebugGUI() {
    // Plays the confetti alone; no league is added to the list.
    if (DebugGui::Button({0, 0, 100, 100}, "Simulate new League")) PlayConfettiEffect();
}
