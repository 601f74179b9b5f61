#pragma once

#include "engine/scene/Scene.h"

class BackgroundLayer;
class Camera;
class CameraController;

/// A designer's preview of the layers below it. While it runs, copies stand in for them and scroll as its camera is
/// dragged, so the layers themselves stay where they were put.
class BackgroundBuildHelper final : public Component {
public:
    bool IsRunning() const { return isRunning; }
    void SetIsRunning(bool value);

    const std::vector<Ref<BackgroundLayer>>& Layers() const { return layers; }
    Camera* CachedCamera() const { return cachedCamera.Get(); }
    CameraController* CachedCameraController() const { return cameraController.Get(); }
    float MaxDistance() const { return maxDistance; }
    Vector2 MaxParalaxValue() const { return maxParalaxValue; }
    Vector2 ParalaxCoeff() const { return paralaxCoeff; }

private:
    void OnGUI() override;

    void ResetCamera();
    void Rebuild();
    void DestroyCopies();

    Ref<Camera> cachedCamera;
    Ref<CameraController> cameraController;
    float maxDistance = 1000;
    Vector2 maxParalaxValue{0};
    Vector2 paralaxCoeff{0};

    std::vector<Ref<BackgroundLayer>> layersTemplates;
    std::vector<Ref<BackgroundLayer>> layers;
    Vector3 cameraPreviousPosition{0};
    bool isRunning = false;

    COMPONENT(BackgroundBuildHelper, Component, cachedCamera, cameraController, maxDistance, maxParalaxValue,
              paralaxCoeff)
};
