/*
 * Finds the boxes that a ray along +z meets, for picking by touch. Enabling a box enters it in a
 * registry, which PickAll walks, filtering by layer and sorting by distance; Pick takes the first.
 * The x and y test uses the box's real outline, the depth test its world bounds.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"

REGISTER(BoxCollider)

std::vector<BoxCollider*> BoxCollider::PickAll(Vector3 origin, float length, LayerMask layers) {
    // Sorted by distance. Inserting at the lower bound puts a box before those equally near, so
    // the later one wins.
    std::multimap<float, BoxCollider*> hits;
    for (BoxCollider* box : Registry<BoxCollider>::All()) {
        if (!layers.Contains(box->GetObject().Layer())) continue;
        if (const auto distance = box->DistanceAlongRay(origin, length))
            hits.emplace_hint(hits.lower_bound(*distance), *distance, box);
    }

    std::vector<BoxCollider*> boxes;
    for (const auto& [distance, box] : hits) boxes.push_back(box);
    return boxes;
}

BoxCollider* BoxCollider::Pick(Vector3 origin, float length, LayerMask layers) {
    const std::vector<BoxCollider*> boxes = PickAll(origin, length, layers);
    return boxes.empty() ? nullptr : boxes.front();
}

Bounds BoxCollider::WorldBounds() const {
    const Matrix& toWorld = GetTransform().LocalToWorld();
    Bounds bounds{GetTransform().ToWorld(center)};
    // Adds up the extent of each turned and scaled edge: a unit square turned by 45 degrees
    // becomes about 1.41 wide.
    for (int axis = 0; axis < 3; ++axis) bounds.size += glm::abs(Vector3(toWorld[axis]) * size[axis]);
    return bounds;
}

void BoxCollider::OnEnable() {
    Registry<BoxCollider>::Add(*this);
}

void BoxCollider::OnDisable() {
    Registry<BoxCollider>::Remove(*this);
}

std::optional<float> BoxCollider::DistanceAlongRay(Vector3 origin, float length) const {
    // The box's face as the ray sees it. One that is scaled to nothing, or seen edge-on, cannot be hit.
    const Matrix& toWorld = GetTransform().LocalToWorld();
    const glm::mat2 face(Vector2(toWorld[0]) * size.x, Vector2(toWorld[1]) * size.y);
    if (glm::determinant(face) == 0) return std::nullopt;

    const Bounds bounds = WorldBounds();
    // In the face's own coordinates its edges lie at -0.5 and 0.5, whatever its size, turn or
    // skew.
    const Vector2 onFace = glm::inverse(face) * Vector2(origin - bounds.center);
    const bool isHit = std::abs(onFace.x) <= 0.5f && std::abs(onFace.y) <= 0.5f && bounds.Max().z >= origin.z &&
                       bounds.Min().z <= origin.z + length;
    // Negative if the box begins before the origin and reaches past it.
    return isHit ? std::optional(bounds.Min().z - origin.z) : std::nullopt;
}
