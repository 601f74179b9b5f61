#pragma once

#include "flight/obstacles/ObstacleTypes.h"

/// How often the penguin has hit one kind of obstacle.
struct ObstaclesCollisionInfo {
    ObstacleTypes obstacleType{};
    int collisionCount = 0;
};
