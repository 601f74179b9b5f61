#pragma once

#include "flight/obstacles/decorations/ObstacleDecoration.h"
#include "frame/app/SingletonBehaviour.h"
#include "levels/format/ObstacleDescription.h"

/// Turns level files into obstacles, and hands them to the current level to tick.
class LevelsCreaterManager final : public SingletonBehaviour<LevelsCreaterManager> {
public:
    /// Builds the file under `parent`. One that is missing or damaged is logged and leaves nothing behind; for a stage,
    /// the player is then sent back to the first stage, whose file is built instead.
    void LoadLevel(std::string_view levelId, Transform& parent);

    /// A copy of the first template of that type, neither placed nor initialised. Null when there is none.
    ObstacleBase* CreateObstacle(ObstacleTypes obstacleTypes) const;
    /// The same for a decoration, which gets its preset's sprite.
    ObstacleBase* CreateObstacle(DecorationType decorationType) const;
    /// Makes, places and initialises one obstacle of a file, and lists it in the current level, if there is one.
    /// Null for a type without a template; throws JsonError for a damaged record.
    ObstacleBase* BuildObstacle(const ObstacleDescription& description, Transform& parent, bool withBehaviour) const;
    /// For the editor: only makes and places it. Throws JsonError, naming the obstacle, for a type without a template
    /// or a damaged record, which the editor could not save as it stands.
    ObstacleBase* PlaceObstacle(const ObstacleDescription& description, Transform& parent) const;
    static void AddBehaviourComponent(Transform& target, BehaviourType behaviourType, const std::string& behaviourInfo);

private:
    bool TryBuild(std::string_view levelId, Transform& parent) const;
    void Build(std::string_view json, Transform& parent) const;

    std::vector<Ref<ObstacleBase>> obstacleTemplates;
    std::vector<DecorationInfo> decorationInfos;

    COMPONENT(LevelsCreaterManager, Component, obstacleTemplates, decorationInfos)
};
