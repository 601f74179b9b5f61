/*
 * Declares the result screen and the pair it stores for each league reached. The public handlers
 * are meant to be connected from outside, while the button and debug handlers are private and
 * subscribed in OnEnable. What the player does is reported outwards through static events.
 */
#pragma once

#include "gui/core/GUIScreen.h"

class GUILeagueThresholdCell;
class SkeletonAnimation;
class TrackEntry;
class vx2dBaseSprite;
class vx2dTextMesh;
class vx2dUIItem;
struct AnimationEvent;

// Links a league that was reached with the one that follows it.
struct GUILeagueThresholdCellsPair {
    Ref<GUILeagueThresholdCell> reachedLeagueCell;
    // The handler takes this one as a pointer, so it can be null, unlike the reached league.
    Ref<GUILeagueThresholdCell> nextLeagueCell;
};

/// A board with the outcome of a match over a leaderboard. Matches end in the money popup and the tower instead, so
/// whoever shows this screen also connects its handlers to the leaderboard and the skeletons.
class ResultScreen final : public GUIScreen {
public:
    // Names offered to callers; the screen's own handler compares tracks with
    // penguinIdleAnimationName instead.
    static constexpr auto APPEAR_ANIMATION = "appearance";
    static constexpr auto APPEAR_ANIMATION_RESULT = "appearance_result";
    static constexpr auto IDLE_ANIMATION = "idle";
    static constexpr auto IDLE_ANIMATION_RESULT = "idle_result";

    // Static, so one subscription covers every instance of the screen.
    static inline Event<> OnTapToContinueClick;
    static inline Event<> OnScrollFinished;

    // Sets the headline only; showing the screen is a separate call.
    void Initialize(bool isWin);

    using GUIScreen::Hide;
    using GUIScreen::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;
    void Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

    // Plays at the cup and reward sprites, so both must be assigned.
    void PlayAwardsEffects() const;
    void PlayConfettiEffect() const;
    /// The leagues passed so far, in order.
    const std::vector<GUILeagueThresholdCellsPair>& ThresholdCells() const { return thresholdCellList; }

    // The first league reached also plays the confetti.
    void LeaderboardScrollView_OnLeagueReach(GUILeagueThresholdCell& reachedLeagueCell,
                                             GUILeagueThresholdCell* nextLeagueCell);
    // Vibrates on every call, so the caller sets the pace.
    void LeaderboardScrollView_OnRecordPositionChange();
    void PimpAnimation_State_Start(const TrackEntry& track);
    void BoardAnimation_State_Event(const TrackEntry& track, const AnimationEvent& event);

private:
    void OnEnable() override;
    void CustomGUI_OnDebugGUI();

    Ref<vx2dUIItem> tapToContinueButton;
    Ref<vx2dTextMesh> resultTextMesh;
    Ref<vx2dBaseSprite> cupSprite;
    Ref<vx2dBaseSprite> rewardSprite;
    Ref<Transform> confettiEffectRoot;
    Ref<SkeletonAnimation> pimpAnimation;  ///< The rich penguin.
    // Compared exactly, so it must match the event's name in the skeleton's data.
    std::string snowEventName;
    std::string penguinIdleAnimationName;
    Ref<Transform> fxSnowTransform;
    Ref<Transform> moneyEffectTransform;
    // Each entry is used unchecked in Show, so none may be null.
    std::vector<Ref<SkeletonAnimation>> leaderboardPenguinAnimations;

    // Grows by one entry per league reached; while it is empty, the next league brings confetti.
    std::vector<GUILeagueThresholdCellsPair> thresholdCellList;

    COMPONENT(ResultScreen, GUIScreen, tapToContinueButton, resultTextMesh, cupSprite, rewardSprite, confettiEffectRoot,
              pimpAnimation, snowEventName, penguinIdleAnimationName, fxSnowTransform, moneyEffectTransform,
              leaderboardPenguinAnimations)
};
