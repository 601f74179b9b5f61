/*
 * Fits an object's colliders to a sprite's data, reusing the components that are there. For each
 * of the four kinds, ApplyTo first gets as many enabled colliders as the data needs and then
 * places them by origin and scale. Kinds that the data lacks are asked for with a count of zero,
 * which disables what an earlier sprite left.
 */
#include "gui/toolkit/vx2dColliderData.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Scene.h"

namespace {

/// Leaves exactly `count` of the object's Ts enabled, and gives those.
template <class T>
std::vector<T*> Provide(SceneObject& object, std::size_t count) {
    std::vector<T*> colliders = object.GetComponents<T>();
    while (colliders.size() < count) colliders.push_back(&object.AddComponent<T>());
    // With three colliders and a count of two, the third is disabled but stays, ready for a later
    // sprite.
    for (std::size_t i = 0; i < colliders.size(); ++i) colliders[i]->SetEnabled(i < count);
    colliders.resize(count);
    return colliders;
}

template <class T>
void ProvideOutlines(SceneObject& object, std::vector<std::vector<Vector2>> outlines, Vector2 origin, Vector2 scale) {
    const std::vector<T*> colliders = Provide<T>(object, outlines.size());
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        // The outlines came by value, so the sprite's own data is not altered.
        for (Vector2& point : outlines[i]) point = origin + point * scale;
        colliders[i]->SetPoints(std::move(outlines[i]));
    }
}

}  // namespace

void vx2dColliderData::ApplyTo(SceneObject& object, Vector2 origin, Vector2 scale) const {
    const Vector2 center = origin + box.value_or(Rect()).Center() * scale;
    // A flipped sprite has a negative scale, which a box size cannot take; outlines keep the sign
    // and are mirrored.
    const Vector2 size = glm::abs(box.value_or(Rect()).Size() * scale);
    for (BoxCollider* collider : Provide<BoxCollider>(object, box && physicsEngine == PhysicsEngine::Physics3D)) {
        collider->SetCenter({center, 0});
        collider->SetSize({size, 1});
    }
    for (BoxCollider2D* collider : Provide<BoxCollider2D>(object, box && physicsEngine == PhysicsEngine::Physics2D)) {
        collider->SetOffset(center);
        collider->SetSize(size);
    }
    ProvideOutlines<PolygonCollider2D>(object, polygonCollider2D, origin, scale);
    ProvideOutlines<EdgeCollider2D>(object, edgeCollider2D, origin, scale);
}
