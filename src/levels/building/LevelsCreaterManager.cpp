/*
 * Reads a level's JSON text and builds its obstacles by copying templates. LoadLevel goes through
 * TryBuild, which turns a missing or damaged file into a logged false, and Build, which walks the
 * entries and calls BuildObstacle. A wall calls BuildObstacle again for its own children, so one
 * entry can add several obstacles to the level. PlaceObstacle shares the copying but leaves out
 * movement, initialising and the level's list.
 */
#include "levels/building/LevelsCreaterManager.h"

#include "engine/scene/Resources.h"
#include "flight/obstacles/movement/ObstacleBehaviourBase.h"
#include "flight/obstacles/movement/ObstacleBehaviours.h"
#include "frame/data/json/JsonConvert.h"
#include "frame/util/StuffUtility.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/format/LevelDescription.h"
#include "levels/format/StageLevelsId.h"

REGISTER(LevelsCreaterManager)

namespace {

/// An obstacle would quietly keep its template's settings, and a stage built that way might be impossible to win.
void RejectUnreadable(std::string_view record) {
    // Empty text passes, since a kind without a record of its own has none to read.
    if (!record.empty() && !JsonConvert::DeserializeObject<JsonObject>(record))
        throw JsonError("a record is no object");
}

}  // namespace

void LevelsCreaterManager::LoadLevel(std::string_view levelId, Transform& parent) {
    // The tower's wall is no stage, so a failure to build it leaves the player's current stage
    // alone.
    if (TryBuild(levelId, parent) || levelId == StageLevelsId::TOWER_WALL) return;

    const std::string& firstStage = LevelsManager::DefaultStageLevelID();
    LevelsManager::CurrentStageLevelID() = firstStage;
    if (levelId != firstStage) TryBuild(firstStage, parent);
}

bool LevelsCreaterManager::TryBuild(std::string_view levelId, Transform& parent) const {
    const std::string path = fmt::format("Levels/{}", levelId);
    const std::optional<std::string> json = Resources::ReadText(path);
    if (!json) {
        Log::Error("The level file {} is missing", path);
        return false;
    }

    // Marks where this build's children begin, so that a failure clears only those and spares what
    // the parent already held.
    const int childrenBefore = parent.ChildCount();
    try {
        Build(*json, parent);
        return true;
    } catch (const std::bad_alloc&) {
        // Must stand before the general handler, which would also catch it and report a lack of
        // memory as a damaged file.
        throw;
    } catch (const std::exception& error) {
        Log::Error("The level file {} is damaged: {}", path, error.what());
        for (int i = childrenBefore; i < parent.ChildCount(); ++i) Destroy(parent.Child(i).GetObject());
        return false;
    }
}

void LevelsCreaterManager::Build(std::string_view json, Transform& parent) const {
    std::optional<LevelDescription> level = JsonConvert::DeserializeObject<LevelDescription>(json);
    if (!level) throw JsonError("it describes no level");

    // Walls join the end of the list and so are built after the file's other obstacles, by the
    // same path. Only the game's half of each form is used.
    for (std::optional<FormDescription>& form : level->formInfos) {
        if (form) level->obstacleDescriptions.push_back(std::move(form->obstacleDescription));
    }
    // A form without a game description has added a null to the list, which is passed over here
    // too.
    for (const std::optional<ObstacleDescription>& description : level->obstacleDescriptions) {
        // Logged in any build: a stage that is built without something of its own may be one that cannot be won.
        if (description && !BuildObstacle(*description, parent, true)) {
            Log::Warning("Obstacle NULL - with type: {}", EnumName(description->obstacleTypes));
        }
    }
}

ObstacleBase* LevelsCreaterManager::BuildObstacle(const ObstacleDescription& description, Transform& parent,
                                                  bool withBehaviour) const {
    // Without behaviour the movement's record is left out and not checked either, so a broken one
    // on a wall's child does not fail the level.
    const std::string behaviourInfo = withBehaviour ? description.behaviourInfo.value_or("") : "";
    RejectUnreadable(description.additionalInfo);
    RejectUnreadable(behaviourInfo);

    // Both records were checked first, so one that cannot be read throws before there is a copy to
    // clean up.
    ObstacleBase* obstacle = CreateObstacle(description.obstacleTypes);
    if (!obstacle) return nullptr;

    // The parent comes before the description, whose rotation is meant in the world: parenting
    // later with local values kept would turn it along with the parent.
    obstacle->GetTransform().SetParentKeepLocal(&parent);
    obstacle->SetDescription(description);
    if (withBehaviour)
        StuffUtility::AddBehaviourComponent(obstacle->GetObject(), description.behaviourType, behaviourInfo);
    obstacle->Initialize();
    // With no current level the obstacle is still built and returned, but nothing lists it.
    if (const Ref<Level> level = LevelsManager::CurrentLevel()) level->AddObstacle(*obstacle);
    return obstacle;
}

ObstacleBase* LevelsCreaterManager::PlaceObstacle(const ObstacleDescription& description, Transform& parent) const {
    const auto which = [&] {
        return fmt::format("the {} at {}, {}", EnumName(description.obstacleTypes), description.position.x,
                           description.position.y);
    };
    ObstacleBase* obstacle = CreateObstacle(description.obstacleTypes);
    if (!obstacle) throw JsonError(fmt::format("{} is of a kind that has no template", which()));
    try {
        RejectUnreadable(description.additionalInfo);
        obstacle->GetTransform().SetParentKeepLocal(&parent);
        obstacle->SetDescription(description);
    } catch (const JsonError& error) {
        // The copy exists before its record is checked, so it has to be removed here before the
        // error goes on with the obstacle's name in front.
        DestroyImmediate(obstacle->GetObject());
        throw JsonError(fmt::format("{}: {}", which(), error.what()));
    }
    return obstacle;
}

ObstacleBase* LevelsCreaterManager::CreateObstacle(ObstacleTypes obstacleTypes) const {
    const auto found = std::ranges::find(obstacleTemplates, obstacleTypes, &ObstacleBase::GetObstacleType);
    return found == obstacleTemplates.end() ? nullptr : &Instantiate(**found);
}

ObstacleBase* LevelsCreaterManager::CreateObstacle(DecorationType decorationType) const {
    if (decorationType == DecorationType::None) return nullptr;

    // Only the snow wall uses the sliced template; other decorations share the plain one.
    const bool isSliced = decorationType == DecorationType::SnowWall;
    ObstacleBase* obstacle = CreateObstacle(isSliced ? ObstacleTypes::DecorationSliced : ObstacleTypes::Decoration);
    // A missing template gives null, which the cast passes on, so the preset is skipped and null
    // is returned.
    auto* decoration = dynamic_cast<ObstacleDecoration*>(obstacle);
    const auto preset = std::ranges::find(decorationInfos, decorationType, &DecorationInfo::decorationType);
    // A type without a preset still returns its copy, with the template's own look.
    if (decoration && preset != decorationInfos.end()) decoration->Initialize(*preset);
    return obstacle;
}

void LevelsCreaterManager::AddBehaviourComponent(Transform& target, BehaviourType behaviourType,
                                                 const std::string& behaviourInfo) {
    ObstacleBehaviourBase* behaviour = StuffUtility::AddBehaviourComponent(target.GetObject(), behaviourType, "");
    // When no behaviour was added, the record goes unread and the caller is not told.
    if (behaviour) behaviour->Initialize(target, behaviourInfo);
}
