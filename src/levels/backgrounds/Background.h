#pragma once

#include "engine/scene/Scene.h"
#include "levels/backgrounds/BackgroundType.h"

class BackgroundChunkParallax;
class BackgroundLayer;
class CameraController;

/// The view behind a stage: a clear colour, and layers that hang from the camera rather than from this object.
class Background final : public Component {
public:
    /// Makes the layers; under the camera's background holder unless a parent is given.
    void InitBackground(CameraController& cameraController, bool isChanged, Transform* parentTransform);
    void UpdateBackground(Vector2 offset);
    /// Destroys the layers.
    void ClearBackground();
    /// Starts the sky's chunks over, if it has any.
    void ResetBackground();

    BackgroundType GetBackgroundType() const { return backgroundType; }
    Color CameraBackgroundColor() const { return cameraBackgroundColor; }
    bool IsUseBackgroundColor() const { return isUseBackgroundColor; }
    BackgroundChunkParallax* GetBackgroundChunkParallax() const { return backgroundChunkParallax.Get(); }

private:
    BackgroundType backgroundType = BackgroundType::None;
    std::vector<Ref<BackgroundLayer>> layersTemplates;  ///< Back to front.
    Color cameraBackgroundColor;
    bool isUseBackgroundColor = false;
    float layersTemplatesOrderZ = 50;
    Ref<BackgroundChunkParallax> backgroundChunkParallax;
    Ref<BackgroundChunkParallax> parallaxSky;

    std::vector<Ref<BackgroundLayer>> layers;

    COMPONENT(Background, Component, backgroundType, layersTemplates, cameraBackgroundColor, isUseBackgroundColor,
              layersTemplatesOrderZ, backgroundChunkParallax, parallaxSky)
};
