#pragma once

#include "levels/start/StartLocationObject.h"
#include "levels/start/StartLocationType.h"

/// The scenery at the foot of a stage. It outlives its level, until the next one replaces it.
class StartLocation final : public Component {
public:
    StartLocationType GetStartLocationType() const { return startLocationType; }
    /// The first of that type, or null.
    StartLocationObject* GetStartLocationObject(StartLocationObjectType type) const;
    void UpdateStartLocation(float deltaTime);

private:
    StartLocationType startLocationType = StartLocationType::None;
    std::vector<Ref<StartLocationObject>> startLocationObjects;

    COMPONENT(StartLocation, Component, startLocationType, startLocationObjects)
};
