/*
 * Turns game events and direct calls into one animator trigger per word. Each Announce method goes
 * through PlayAnnounce, which fires the trigger and stores the callback. When the animator reports
 * a completed animation, the backdrop is hidden and the stored callback runs.
 */
#include "flight/announcers/AnnouncerText.h"

#include "flight/animation/AnimatorHandler.h"
#include "flight/animation/AnimatorParametersKeys.h"
#include "flight/obstacles/ObstacleAnnouncer.h"
#include "flight/obstacles/ObstacleFinish.h"
#include "frame/app/GameManager.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "levels/tower/TowerScreen.h"
#include "platform/vibration/VibrationType.h"

REGISTER(AnnouncerText)

using namespace AnimatorParametersKeys::AnnouncerKeys;

void AnnouncerText::OnEnable() {
    Listen(animatorHandler->OnAnimationComplete, &AnnouncerText::AnimatorHandler_OnAnimationComplete);
    // Words started by these events have no caller waiting for them, so they store an empty
    // callback.
    Listen(ObstacleFinish::OnFinishLevel, [this] { AnnounceLevelCompleted(); });
    Listen(ObstacleAnnouncer::OnNeedAnnouncerPlay, &AnnouncerText::ObstacleAnnouncer_OnNeedAnnouncerPlay);
    Listen(TowerScreen::OnPenguinLanded, [this] { AnnounceAmazing(); });
}

void AnnouncerText::Initialize(vx2dBaseSprite* backgroundSprite) {
    // May be null; the completion handler checks before it hides the backdrop.
    backgroundAnnouncerSprite = backgroundSprite;
}

void AnnouncerText::AnnounceCool(Callback<> callback) {
    PlayAnnounce(COOL_ANNOUNCE, std::move(callback));
}

void AnnouncerText::AnnouncePerfect(Callback<> callback) {
    PlayAnnounce(PERFECT_ANNOUNCE, std::move(callback));
}

void AnnouncerText::AnnounceGreat(Callback<> callback) {
    PlayAnnounce(GREAT_ANNOUNCE, std::move(callback));
}

void AnnouncerText::AnnounceAmazing(Callback<> callback) {
    PlayAnnounce(AMAZING_ANNOUNCE, std::move(callback));
}

void AnnouncerText::AnnounceLevelCompleted(Callback<> callback) {
    PlayAnnounce(LEVEL_COMPLETED_ANNOUNCE, std::move(callback));
}

void AnnouncerText::AnnounceNewSkinUnlocked(Callback<> callback) {
    PlayAnnounce(NEW_SKIN_UNLOCKED_ANNOUNCE, std::move(callback));
}

void AnnouncerText::PlayAnnounce(std::string_view key, Callback<> callback) {
    // Brings the word back to its parent's origin, wherever it was left.
    GetTransform().SetLocalPosition(Vector3(0));
    animatorHandler->SetTrigger(key);
    GameManager::PlayVibration(VibrationType::NotificationError);
    // Stored even when empty, so that a word without a callback doesn't run the one left by the
    // word before it.
    showAnnouncerCallback = std::move(callback);
}

void AnnouncerText::ObstacleAnnouncer_OnNeedAnnouncerPlay(AnnouncerType type) {
    // None matches no branch, so such a zone triggers no word and leaves the stored callback
    // alone.
    if (type == AnnouncerType::Cool) AnnounceCool();
    if (type == AnnouncerType::Perfect) AnnouncePerfect();
    if (type == AnnouncerType::Greate) AnnounceGreat();
}

void AnnouncerText::AnimatorHandler_OnAnimationComplete() {
    if (backgroundAnnouncerSprite) backgroundAnnouncerSprite->GetObject().SetActive(false);
    showAnnouncerCallback();
}
