#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "levels/backgrounds/BackgroundType.h"
#include "levels/start/StartLocationType.h"

class Background;
class StartLocation;

/// Makes, moves and destroys the scenery of a level: its background and its start location.
class BackgroundManager final : public SingletonBehaviour<BackgroundManager> {
public:
    /// Still without its layers. Null for a type without a template.
    Background* CreateBackground(BackgroundType backgroundType, Transform* parentTransform);
    /// Leaves the start location alone.
    void DestroyBackgrounds();
    /// Replaces the last one; by nothing, for a type without a template.
    void CreateStartLocation(StartLocationType type);
    /// `offset` is how far the camera has moved since the last call.
    void UpdateBackgroundManager(float deltaTime, Vector2 offset);

    /// The first live one of that type, or null.
    Background* BackgroundByType(BackgroundType backgroundType) const;
    const std::vector<Ref<Background>>& Backgrounds() const { return existingBackgrounds; }
    StartLocation* GetStartLocation() const { return startLocation.Get(); }

private:
    std::vector<Ref<Background>> backgroundsTemplates;
    std::vector<Ref<StartLocation>> startLocationTemplates;

    Ref<StartLocation> startLocation;
    std::vector<Ref<Background>> existingBackgrounds;

    COMPONENT(BackgroundManager, Component, backgroundsTemplates, startLocationTemplates)
};
