#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

/// An orthographic view along +z from its object, whose scale does not matter. Cameras draw in order of depth.
/// Screen positions are virtual pixels from the bottom left.
class Camera final : public Component {
public:
    /// Asks the window to show a frame now, in the middle of a long start-up.
    static inline Event<> OnDrawNow;

    /// The enabled ones, lowest depth first.
    static std::vector<Camera*> All();

    /// Half of the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    /// Kept for those who animate it; an orthographic view does not depend on it.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float value) { fieldOfView = value; }
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    /// None draws over what earlier cameras drew.
    std::optional<Color> ClearColor() const { return clearColor; }
    void SetClearColor(std::optional<Color> value) { clearColor = value; }
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask value) { cullingMask = value; }
    /// Ranks what it sees by TreeOrder before anything else, as suits an interface.
    bool DrawsInTreeOrder() const { return drawsInTreeOrder; }
    /// The part of the screen that it draws on, each side from 0 to 1.
    const Rect& Viewport() const { return viewport; }
    void SetViewport(const Rect& value) { viewport = value; }
    /// The range of z that it sees, from its own. May be negative.
    float NearPlane() const { return nearPlane; }
    float FarPlane() const { return farPlane; }

    /// Width over height.
    float Aspect() const;
    /// What is seen lies between -1 and 1 in x and y; z becomes the distance from the camera.
    Matrix WorldToView() const;
    /// The z of a screen position is its distance from the camera.
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen, float distance = 0) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vector3 HalfView() const { return {orthographicSize * Aspect(), orthographicSize, 1}; }

    float orthographicSize = 5;
    float fieldOfView = 60;
    float depth = 0;
    std::optional<Color> clearColor;
    LayerMask cullingMask;
    Rect viewport{0, 0, 1, 1};
    float nearPlane = -1000;
    float farPlane = 1000;
    bool drawsInTreeOrder = false;

    COMPONENT(Camera, Component, orthographicSize, fieldOfView, depth, clearColor, cullingMask, viewport, nearPlane,
              farPlane, drawsInTreeOrder)
};
