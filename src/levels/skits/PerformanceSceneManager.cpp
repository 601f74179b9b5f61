/*
 * Keeps at most one current skit and decides when it is replaced and when it begins. The start of
 * a sky level draws and builds a skit, but does not deal its first round. That waits for the event
 * after the forced popups and a short delay, and StartScene then checks again that there is still
 * something to start.
 */
#include "levels/skits/PerformanceSceneManager.h"

#include "frame/app/Scheduler.h"
#include "frame/util/ArrayRandomExtention.h"
#include "levels/LevelsManager.h"
#include "levels/StageLevel.h"
#include "levels/skits/PerformanceScene.h"
#include "meta/offers/ProposalsManager.h"

REGISTER(PerformanceSceneManager)

namespace {

constexpr float StartDelay = 0.5f;

}  // namespace

void PerformanceSceneManager::OnEnable() {
    Listen(LevelsManager::OnStart, &PerformanceSceneManager::LevelsManager_OnStart);
    Listen(ProposalsManager::OnAllForcedPopupShown, &PerformanceSceneManager::ProposalsManager_OnForcedPopupShown);
}

void PerformanceSceneManager::ChooseSceneForShow() {
    // The old skit goes before the draw, so a draw that yields nothing leaves no skit at all.
    if (currentScene) Destroy(currentScene->GetObject());
    currentScene = nullptr;

    const PerformanceSceneInfo* drawn = ArrayRandomExtention::RandomObjectWithWeights(scenesInfoTemplates);
    if (!drawn) return;
    currentScene = Instantiate(*drawn->scene, &GetTransform());
    currentScene->InitializeScene();
    // Members are made and paired by now, whatever active flag the template carried.
    currentScene->GetObject().SetActive(true);
}

void PerformanceSceneManager::StartScene() {
    const Ref<StageLevel> stageLevel = LevelsManager::CurrentStageLevel();
    // The call arrives delayed, so the player may have left the menu or the level may be gone by
    // then.
    if (!currentScene || !stageLevel || stageLevel->CurrentStageLevelState() != StageLevelStates::MainMenu) return;
    // Sends the members to idle first, so the new round does not build on an act still pending.
    currentScene->ResetScene();
    currentScene->CreateSceneActivity();
}

bool PerformanceSceneManager::IsVisible() const {
    return PerformanceScene::IsVisible(GetTransform());
}

void PerformanceSceneManager::LevelsManager_OnStart() {
    if (LevelsManager::LevelStartLocationType() == StartLocationType::Sky) ChooseSceneForShow();
}

void PerformanceSceneManager::ProposalsManager_OnForcedPopupShown() {
    Scheduler::Instance()->CallMethodWithDelay(this, &PerformanceSceneManager::StartScene, StartDelay);
}
