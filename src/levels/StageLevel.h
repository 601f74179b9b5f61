#pragma once

#include "levels/Level.h"
#include "levels/StageLevelInfo.h"

enum class StoryType;

/// One attempt at a stage. Events of the game set the parameters of the match graph (data/graphs/stage_level.yaml); the
/// graph announces each state that it enters, and this class does what the state stands for.
class StageLevel final : public Level {
public:
    static inline Event<const StageLevelInfo&> OnStageStart;
    /// The stage is won, and the statistics already say so.
    static inline Event<const StageLevelInfo&> OnStageComplete;

    using Level::Initialize;
    /// Builds the stage's level file first.
    bool Initialize(Background* background, bool isChange, const StageLevelInfo& info);
    void StartLevel() override;
    /// Never for a death close to the start, where trying again is quicker.
    bool IsReviveAvailable() const override;
    /// Marks the next phase of the tutorial as done.
    void SetResults();

    /// The state that was announced last.
    StageLevelStates CurrentStageLevelState() const { return currentState; }
    const StageLevelInfo& CurrentStageInfo() const { return currentStageInfo; }
    int TotalCoinsCollected() const { return totalCoinsCollected; }

private:
    void OnEnable() override;
    void Trigger(std::string_view name);

    void PlaceCameraAtStart();
    void RecordMatch(bool isWon);
    void SendMatchResult(bool isWon) const;
    void Win();
    void Lose();
    void TellStory(StoryType story);
    void GiveWayToTower();

    void StageLevelStateMachineState_OnLevelStateEnter(StageLevelStates state);
    void RevivePopup_OnReviveResult(bool isAccepted);
    void GUIPopup_OnPopupHide(GUIPopup& popup) override;

    Ref<Transform> objectsTransform;  ///< Holds all that the level file makes.

    StageLevelInfo currentStageInfo;
    StageLevelStates currentState = StageLevelStates::None;
    int totalCoinsCollected = 0;
    bool isWeakSwipe = false;  ///< The bear already holds the penguin.

    COMPONENT(StageLevel, Level, objectsTransform)
};
