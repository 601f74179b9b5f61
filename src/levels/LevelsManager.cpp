/*
 * Replaces the current level with a new one made from a template, and passes the frame ticks on to
 * it while the manager is started and not paused. For a stage, CreateLevel looks up the stored
 * stage, builds its background and start location, initialises the level and then starts it. A win
 * only moves the stored id; the next CreateLevel acts on it. The manager keeps started and paused
 * flags of its own beside those of the level.
 */
#include "levels/LevelsManager.h"

#include "frame/app/GameManager.h"
#include "gui/core/GUIManager.h"
#include "levels/StageLevel.h"
#include "levels/backgrounds/Background.h"
#include "levels/backgrounds/BackgroundManager.h"

REGISTER(LevelsManager)

namespace {

/// Where play goes on after the last stage: the tutorials are not played twice.
constexpr std::size_t FirstReplayedStage = 3;

}  // namespace

void LevelsManager::Awake() {
    SingletonBehaviour::Awake();
    // Numbers follow the order of the list from 0, and GetNextStageInfo finds the next stage by
    // adding 1.
    for (int index = 0; StageLevelInfo & info : stageLevels) info.SetIndex(index++);
}

void LevelsManager::OnEnable() {
    Listen(GameManager::OnGameStart, &LevelsManager::CreateNewStageLevel);
    Listen(GameManager::OnGameRestart, &LevelsManager::RestartLevel);
    Listen(StageLevel::OnStageComplete, &LevelsManager::StageLevel_OnStageComplete);
}

Ref<Level> LevelsManager::CurrentLevel() {
    const Ref<LevelsManager> manager = InstanceIfExist();
    return manager ? manager->currentLevel : nullptr;
}

Ref<StageLevel> LevelsManager::CurrentStageLevel() {
    return dynamic_cast<StageLevel*>(CurrentLevel().Get());
}

int LevelsManager::CurrentStageIndex() {
    const auto& stages = StageLevelsInfos();
    // The stored id may name a stage that is not in the list; the result is then -1, and
    // ChooseStoredStage falls back to the default.
    const auto stage = std::ranges::find(stages, CurrentStageLevelID().Get(), &StageLevelInfo::levelID);
    return stage == stages.end() ? -1 : stage->IndexNumber();
}

const StageLevelInfo* LevelsManager::GetNextStageInfo() const {
    // Counts from the stage that was built, not from the stored id, so the answer stays the same
    // after a win has moved that id.
    const auto next = std::ranges::find(stageLevels, stageLevelInfo.IndexNumber() + 1, &StageLevelInfo::indexNumber);
    return next == stageLevels.end() ? nullptr : &*next;
}

bool LevelsManager::HasLevel() const {
    return IsLive(currentLevel);
}

void LevelsManager::CreateLevel(LevelType levelType) {
    if (HasLevel()) DestroyLevel(currentLevel->GetLevelType() != levelType || levelType == LevelType::Stage);

    const auto found = std::ranges::find(levelTemplates, levelType, &Level::GetLevelType);
    // The old level is already gone at this point, so a type without a template leaves no current
    // level.
    if (found == levelTemplates.end()) return;

    currentLevel = Instantiate(**found, &GetTransform());
    currentLevel->GetTransform().SetLocalPosition(Vector3(0));
    currentLevel->GetTransform().SetLocalScale(Vector3(1));

    if (levelType == LevelType::Stage) {
        ChooseStoredStage();
        // Must come before Initialize, which looks for the bear's ice floe on the start location.
        CreateBackground(stageLevelInfo.backgroundType, stageLevelInfo.startLocationType);
        const Ref<StageLevel> level = CurrentStageLevel();
        // A level that refuses to play stays the current one but is not started here.
        if (level && !level->Initialize(currentBackground.Get(), false, stageLevelInfo)) return;
    }
    StartLevel();
}

void LevelsManager::ChooseStoredStage() {
    if (CurrentStageIndex() < 0) CurrentStageLevelID() = DefaultStageLevelID();
    stageLevelInfo = stageLevels.at(static_cast<std::size_t>(CurrentStageIndex()));
}

void LevelsManager::CreateBackground(BackgroundType backgroundType, StartLocationType startLocationType) {
    BackgroundManager& backgrounds = *BackgroundManager::Instance();
    if (currentBackground) backgrounds.DestroyBackgrounds();
    currentBackground = backgrounds.CreateBackground(backgroundType, currentLevel->BackgroundParentTransform());
    backgrounds.CreateStartLocation(startLocationType);
}

void LevelsManager::DestroyLevel(bool isNeedDestroy) {
    if (!HasLevel()) return;
    currentLevel->StopLevel();
    // Cleared even when the object itself is kept, so the penguin, bear and camera go in either
    // case.
    currentLevel->ClearLevel();
    if (isNeedDestroy) Destroy(currentLevel->GetObject());
    currentLevel = nullptr;
}

void LevelsManager::StartLevel() {
    if (isStarted || !HasLevel()) return;
    isStarted = true;
    isPaused = false;
    currentLevel->StartLevel();
    OnStart();
}

void LevelsManager::StopLevel() {
    if (!isStarted || !HasLevel()) return;
    isStarted = false;
    isPaused = false;
    currentLevel->StopLevel();
    OnStop();
}

void LevelsManager::PauseLevel() {
    if (!IsRunning()) return;
    isPaused = true;
    currentLevel->PauseLevel();
    OnPause(true);
}

void LevelsManager::ResumeLevel() {
    if (!isStarted || !isPaused || !HasLevel()) return;
    isPaused = false;
    OnPause(false);
}

void LevelsManager::RestartLevel() {
    GUIManager::CloseAnimation(Bind(this, [this] {
        if (CurrentStageLevel()) {
            // CreateLevel stops only the old level, not the manager. Without this call `isStarted`
            // would stay true, and StartLevel would return before starting the new level.
            StopLevel();
            CreateNewStageLevel();
        }
        OnRestart();
        GUIManager::OpenAnimation();
    }));
}

void LevelsManager::UpdateLevelsManager(float deltaTime) {
    if (IsRunning()) currentLevel->UpdateLevel(deltaTime);
}

void LevelsManager::FixedUpdateLevelManager(float deltaTime) {
    if (IsRunning()) currentLevel->FixedUpdateLevel(deltaTime);
}

void LevelsManager::LateUpdateLevelManager(float deltaTime) {
    if (IsRunning()) currentLevel->LateUpdateLevel(deltaTime);
}

void LevelsManager::StageLevel_OnStageComplete() {
    const StageLevelInfo* next = GetNextStageInfo();
    // After the last stage play goes on at index 3, the fourth entry, so the list must hold at
    // least four stages. With ten stages, winning index 9 leads back to index 3.
    CurrentStageLevelID() = (next ? *next : stageLevels.at(FirstReplayedStage)).levelID;
    if (!next) IsGameComplete = true;
}
