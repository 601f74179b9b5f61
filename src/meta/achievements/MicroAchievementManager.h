#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "meta/achievements/MicroAchievement.h"

/// Brings the achievements to life when the game starts, and keeps them for the run.
class MicroAchievementManager final : public SingletonBehaviour<MicroAchievementManager> {
public:
    const std::vector<Ref<MicroAchievement>>& Achievements() const { return achieventList; }
    int ReachedCount() const;
    /// Null for a type that the game does not have.
    MicroAchievement* GetAchievement(MicroAchievementType type) const;
    /// Reaches it, earned or not.
    void RegisterAchievement(MicroAchievementType type);

private:
    void OnEnable() override;
    void GameManager_OnGameStart();

    std::vector<Ref<MicroAchievement>> achievements;   ///< Templates.
    std::vector<Ref<MicroAchievement>> achieventList;  ///< Their live copies.

    COMPONENT(MicroAchievementManager, Component, achievements)
};
