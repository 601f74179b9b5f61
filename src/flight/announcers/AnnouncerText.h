#pragma once

#include "engine/scene/Scene.h"
#include "flight/announcers/AnnouncerType.h"

class AnimatorHandler;
class vx2dBaseSprite;

/// The HUD's big word of praise: for an announcer zone, at the finish, and when a penguin lands on the tower.
class AnnouncerText final : public Component {
public:
    /// The backdrop, if any, is hidden whenever a word has played.
    void Initialize(vx2dBaseSprite* backgroundSprite);

    // The callback runs when the word has played, and replaces any earlier one.
    void AnnounceCool(Callback<> callback = nullptr);
    void AnnouncePerfect(Callback<> callback = nullptr);
    void AnnounceGreat(Callback<> callback = nullptr);
    void AnnounceAmazing(Callback<> callback = nullptr);
    void AnnounceLevelCompleted(Callback<> callback = nullptr);
    void AnnounceNewSkinUnlocked(Callback<> callback = nullptr);

private:
    void OnEnable() override;

    void PlayAnnounce(std::string_view key, Callback<> callback);
    void ObstacleAnnouncer_OnNeedAnnouncerPlay(AnnouncerType type);
    void AnimatorHandler_OnAnimationComplete();

    Ref<AnimatorHandler> animatorHandler;

    Ref<vx2dBaseSprite> backgroundAnnouncerSprite;
    Callback<> showAnnouncerCallback;

    COMPONENT(AnnouncerText, Component, animatorHandler)
};
