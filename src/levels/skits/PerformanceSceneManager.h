#pragma once

#include "frame/app/SingletonBehaviour.h"

class PerformanceScene;

struct PerformanceSceneInfo {
    Ref<PerformanceScene> scene;
    bool IsCanBeOnStart = false;
    int weight = 0;

    float Weight() const { return static_cast<float>(weight); }

    RECORD(PerformanceSceneInfo, scene, IsCanBeOnStart, weight)
};

/// Puts a skit beside the bear in every stage that starts in the sky, and lets it begin once the menu's offers are out
/// of the way. Only the next skit removes one, so no stage on the water should follow a stage in the sky.
class PerformanceSceneManager final : public SingletonBehaviour<PerformanceSceneManager> {
public:
    Ref<PerformanceScene> CurrentScene() const { return currentScene; }

    /// Replaces the skit by one drawn by weight.
    void ChooseSceneForShow();
    /// Does nothing outside the menu.
    void StartScene();
    bool IsVisible() const;

private:
    void OnEnable() override;

    void LevelsManager_OnStart();
    void ProposalsManager_OnForcedPopupShown();

    std::vector<PerformanceSceneInfo> scenesInfoTemplates;

    Ref<PerformanceScene> currentScene;

    COMPONENT(PerformanceSceneManager, Component, scenesInfoTemplates)
};
