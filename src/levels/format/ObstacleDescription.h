#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "flight/obstacles/ObstacleTypes.h"
#include "flight/obstacles/movement/BehaviourType.h"

/// One obstacle of a level file.
struct ObstacleDescription {
    Vector3 position{0};  ///< Under its parent.
    Vector3 rotation{0};  ///< Euler angles in the world.
    ObstacleTypes obstacleTypes = ObstacleTypes::None;
    std::string additionalInfo;  ///< The JSON of the kind's own record; empty for a kind without one.
    BehaviourType behaviourType = BehaviourType::None;
    std::optional<std::string> behaviourInfo;  ///< The JSON of its movement.

    RECORD(ObstacleDescription, position, rotation, obstacleTypes, additionalInfo, behaviourType, behaviourInfo)
};
