#pragma once

#include "engine/scene/Scene.h"
#include "flight/obstacles/movement/BehaviourType.h"

class DrawPoint;
class FormCreater;
class LevelsCreater;
class ObstacleBase;

/// The handle, obstacle or wall that the designer is working on, and what can be done to any of the three.
class Selection final {
public:
    explicit Selection(LevelsCreater& initialBench) : bench(initialBench) {}

    /// What lies at the place: a handle within `reach`, or else an obstacle, or else a wall.
    void Pick(Vector2 place, float reach);
    void Select(const Component* component) { object = component ? &component->GetObject() : nullptr; }

    SceneObject* Selected() const { return object.Get(); }
    DrawPoint* Point() const;
    ObstacleBase* Obstacle() const;
    /// The wall that is selected, or that the selection belongs to.
    FormCreater* Form() const;

    void MoveTo(Vector2 place);
    /// One of a wall's last three handles stays.
    void Delete();
    /// Adds a handle half way to the next or the previous one, and selects it.
    void InsertPoint(bool isAfter);
    /// Fixes the obstacle to the wall at the place; where there is none, frees it.
    void PutUnderFormAt(Vector2 place);

    /// These two throw JsonError for text that makes no sense, and then change nothing.
    void SetRecord(std::string_view json);
    /// Without text, it gets a gentle sweep to start from.
    void SetMovement(BehaviourType type, const std::string& json);

private:
    FormCreater* FormAt(Vector2 place) const;

    LevelsCreater& bench;
    Ref<SceneObject> object;
};
