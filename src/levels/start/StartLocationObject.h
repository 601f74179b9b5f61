#pragma once

#include "engine/scene/Scene.h"

enum class StartLocationObjectType { None, IceFloe, PenguinSpawnPosition };
ENUM(StartLocationObjectType, None, IceFloe, PenguinSpawnPosition)

/// A part of a start location that can be looked up by its type, and is ticked with the level.
class StartLocationObject : public Component {
public:
    StartLocationObjectType GetType() const { return type; }
    virtual void UpdateObject(float /*deltaTime*/) {}

private:
    StartLocationObjectType type = StartLocationObjectType::None;

    COMPONENT(StartLocationObject, Component, type)
};
