#pragma once

#include "levels/tower/TrajectoryAnimation.h"

class TowerFlyPenguin;

/// Sends penguins flying onto the tower. The flights are its children and end at its origin, so moving it redirects
/// those that are under way.
class TowerTrajectory final : public Component {
public:
    /// One after another, each by a path of its own until all paths have been used.
    void CreateTrajectories(int penguinsCount);

private:
    TowerTrajectoryType DrawType();
    void Launch();

    Ref<TrajectoryAnimation> animationTemplate;
    std::vector<TowerTrajectoryType> towerTrajectoryTypes;
    Ref<TowerFlyPenguin> towerFlyPenguinTemplate;

    std::vector<TowerTrajectoryType> availableTypes;

    COMPONENT(TowerTrajectory, Component, animationTemplate, towerTrajectoryTypes, towerFlyPenguinTemplate)
};
