#pragma once

#include "flight/effects/TransformMode.h"

class TrailRenderer;

/// The ribbons behind the penguin or a shell, switched together. It starts out playing.
class CustomTrail final : public Component {
public:
    void Initialize(Transform& parentTransform, Vector3 position, Quaternion rotation, TransformMode mode);
    void UpdatePosition(Vector3 position, TransformMode mode);

    void PlayTrail() { SetIsActive(true); }
    void StopTrail() { SetIsActive(false); }
    void ClearTrail();
    bool IsActive() const { return GetObject().IsActiveSelf(); }

private:
    void SetIsActive(bool value);

    std::vector<Ref<TrailRenderer>> trailRenderers;

    COMPONENT(CustomTrail, Component, trailRenderers)
};
