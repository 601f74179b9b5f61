#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

class Camera;

/// Beside a Camera: makes what that camera shows touchable.
class vx2dUICamera final : public Component {
public:
    enum class RaycastType {
        Physics3D,  ///< The frontmost BoxCollider.
        Physics2D,  ///< A collider of the physics world.
    };
    NESTED_ENUM(RaycastType, Physics3D, Physics2D)

    /// Does nothing when the camera has one already.
    static void AttachTo(Camera& camera, LayerMask mask);

    Camera& HostCamera() const;
    /// The layers that are both touchable and drawn.
    LayerMask FilteredMask() const;
    SceneObject* Pick(Vector2 screenPosition) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    LayerMask raycastLayerMask;
    RaycastType raycastType = RaycastType::Physics3D;

    COMPONENT(vx2dUICamera, Component, raycastLayerMask, raycastType)
};
