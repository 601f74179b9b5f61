/*
 * Attaches a set of ribbons to a parent and switches them by activating or deactivating their
 * object.
 */
#include "flight/effects/CustomTrail.h"

#include "engine/render/TrailRenderer.h"

REGISTER(CustomTrail)

void CustomTrail::Initialize(Transform& parentTransform, Vector3 position, Quaternion rotation, TransformMode mode) {
    GetTransform().SetParent(&parentTransform);
    Place(GetTransform(), position, rotation, mode);
}

void CustomTrail::UpdatePosition(Vector3 position, TransformMode mode) {
    Transform& transform = GetTransform();
    // Reads the rotation in the same space that Place writes, so only the position changes.
    Place(transform, position, mode == TransformMode::World ? transform.Rotation() : transform.LocalRotation(), mode);
}

void CustomTrail::ClearTrail() {
    for (const Ref<TrailRenderer>& ribbon : trailRenderers) ribbon->Clear();
}

void CustomTrail::SetIsActive(bool value) {
    if (IsActive() == value) return;
    // Drops the old points, which could otherwise reappear when the trail is next switched on.
    ClearTrail();
    GetObject().SetActive(value);
}
