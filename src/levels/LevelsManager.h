#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "frame/data/Stored.h"
#include "levels/LevelType.h"
#include "levels/StageLevelInfo.h"

class Background;
class Level;
class StageLevel;

/// Owns the one level that is being played, and the player's place in the list of stages. A level is never reused: each
/// attempt gets a new one, built behind the curtain.
class LevelsManager final : public SingletonBehaviour<LevelsManager> {
public:
    static inline Event<> OnStart;
    /// The next level stands, and the curtain is about to open.
    static inline Event<> OnRestart;
    static inline Event<> OnStop;
    static inline Event<bool> OnPause;

    static constexpr const char* STAGE_LEVEL_ID_PREFS = "stage_level_id";
    static constexpr const char* IS_GAME_COMPLETE = "is_game_complete";
    static constexpr const char* CURRENT_STAGE_LEVEL_PASSES_COUNT = "current_stage_level_passes_count";

    /// Empty until the game starts.
    static Ref<Level> CurrentLevel();
    static Ref<StageLevel> CurrentStageLevel();

    /// The stage to build next. It moves on at a win, while the won stage is still the current level.
    static Stored<std::string> CurrentStageLevelID() { return stageLevelID.Or(DefaultStageLevelID()); }
    /// The last stage has been won at least once.
    static inline const Stored<bool> IsGameComplete{IS_GAME_COMPLETE, StoredRule::Flag()};
    /// The number of the attempt at the stage.
    static inline const Stored<int> CurrentStageLevelPassesCount{CURRENT_STAGE_LEVEL_PASSES_COUNT,
                                                                 StoredRule::Amount(1, INT_MAX), 1};

    static const std::vector<StageLevelInfo>& StageLevelsInfos() { return Instance()->stageLevels; }
    static inline const Stored<std::string> stageLevelID{STAGE_LEVEL_ID_PREFS, StoredRule::Text()};

    static int TotalStagesCount() { return static_cast<int>(StageLevelsInfos().size()); }
    static const std::string& DefaultStageLevelID() { return StageLevelsInfos().at(0).levelID; }
    /// The place of CurrentStageLevelID in the list, or -1.
    static int CurrentStageIndex();
    /// The stage that was built last.
    static const StageLevelInfo& StageLevelInfoProp() { return Instance()->stageLevelInfo; }
    static StartLocationType LevelStartLocationType() { return StageLevelInfoProp().startLocationType; }
    /// The one after that; null after the last.
    const StageLevelInfo* GetNextStageInfo() const;

    bool IsStarted() const { return isStarted; }
    bool IsPaused() const { return isPaused; }

    /// Replaces the level, and starts the new one unless the manager is still started.
    void CreateLevel(LevelType levelType);
    void CreateNewStageLevel() { CreateLevel(LevelType::Stage); }
    /// For the current level.
    void CreateBackground(BackgroundType backgroundType, StartLocationType startLocationType);
    void DestroyLevel(bool isNeedDestroy);

    void StartLevel();
    void StopLevel();
    void PauseLevel();
    /// Undoes PauseLevel for the manager only: the level resumes itself.
    void ResumeLevel();
    /// Closes the curtain, builds the stored stage and opens it again.
    void RestartLevel();

    void UpdateLevelsManager(float deltaTime);
    void FixedUpdateLevelManager(float deltaTime);
    void LateUpdateLevelManager(float deltaTime);

private:
    void Awake() override;
    void OnEnable() override;

    bool HasLevel() const;
    bool IsRunning() const { return isStarted && !isPaused && HasLevel(); }
    void ChooseStoredStage();

    void StageLevel_OnStageComplete();

    std::vector<Ref<Level>> levelTemplates;
    std::vector<StageLevelInfo> stageLevels;

    Ref<Level> currentLevel;
    Ref<Background> currentBackground;
    StageLevelInfo stageLevelInfo;
    bool isStarted = false;
    bool isPaused = false;

    COMPONENT(LevelsManager, Component, levelTemplates, stageLevels)
};
