/*
 * Finds the object under a screen point for one camera, among the colliders on layers that its
 * mask allows and the camera draws. Enabling it puts it on the list of vx2dUIManager, which asks
 * its cameras through Pick; disabling takes it off.
 */
#include "gui/toolkit/vx2dUICamera.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "engine/render/TreeOrder.h"
#include "gui/toolkit/vx2dUIManager.h"

REGISTER(vx2dUICamera)

void vx2dUICamera::AttachTo(Camera& camera, LayerMask mask) {
    // A component that is already there keeps its own mask.
    if (!camera.GetComponent<vx2dUICamera>()) camera.GetObject().AddComponent<vx2dUICamera>().raycastLayerMask = mask;
}

Camera& vx2dUICamera::HostCamera() const {
    return *Ref<Camera>(GetComponent<Camera>());
}

LayerMask vx2dUICamera::FilteredMask() const {
    // A layer must be in both masks: 0110 and 0011 leave 0010.
    return {raycastLayerMask.bits & HostCamera().CullingMask().bits};
}

SceneObject* vx2dUICamera::Pick(Vector2 screenPosition) const {
    const Camera& camera = HostCamera();
    const Vector3 origin = camera.ScreenToWorld(screenPosition, camera.NearPlane());
    if (raycastType == RaycastType::Physics2D) {
        const Collider2D* collider = Physics::OverlapPoint(origin, FilteredMask());
        return collider ? &collider->GetObject() : nullptr;
    }

    std::vector<BoxCollider*> hits =
        BoxCollider::PickAll(origin, camera.FarPlane() - camera.NearPlane(), FilteredMask());
    // What has been scrolled out of sight is out of reach too.
    std::erase_if(hits, [&](const BoxCollider* box) { return ClipRect::Hides(box->GetTransform(), origin); });
    // Neither front() nor max may be called on an empty list.
    if (hits.empty()) return nullptr;

    // For a camera that draws in tree order the highest TreeOrder wins, whatever the distance;
    // otherwise the first hit is taken.
    const auto order = [](const BoxCollider* box) { return TreeOrder(box->GetTransform()); };
    return &(camera.DrawsInTreeOrder() ? std::ranges::max(hits, {}, order) : hits.front())->GetObject();
}

void vx2dUICamera::OnEnable() {
    vx2dUIManager::RegisterCamera(*this);
}

void vx2dUICamera::OnDisable() {
    vx2dUIManager::UnregisterCamera(*this);
}
