/*
 * Keeps each object's local placement as the truth and its world matrix as a cache. The setters
 * and Link mark a transform and all below it stale, and LocalToWorld rebuilds on demand,
 * refreshing the parents first. Changing the parent either converts the local values or keeps
 * them, and both ways end in Link.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Scene.h"

REGISTER(Transform)

namespace {

Vector3 DivideOr(Vector3 value, Vector3 divisor, Vector3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] == 0 ? fallback[axis] : value[axis] / divisor[axis];
    return value;
}

void RefuseCycle(const Transform& child, const Transform* parent) {
    if (parent && parent->IsBelow(child)) throw std::logic_error("An object cannot be put below itself");
}

}  // namespace

bool Transform::IsBelow(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

void Transform::SetParent(Transform* newParent) {
    if (newParent == parent) return;
    // SetParentKeepLocal checks this again, but a throw there would come after the local values
    // had changed.
    RefuseCycle(*this, newParent);
    // The world values must be read while the old parent is still linked. Plain assignments will
    // do, since Link marks the transform stale.
    localPosition = newParent ? newParent->ToLocal(Position()) : Position();
    localRotation = newParent ? glm::conjugate(newParent->Rotation()) * Rotation() : Rotation();
    // World scale 6 under a parent of 2 gives 3; an axis on which the parent has 0 keeps its local
    // scale.
    localScale = newParent ? DivideOr(WorldScale(), newParent->WorldScale(), localScale) : WorldScale();
    SetParentKeepLocal(newParent);
}

void Transform::SetParentKeepLocal(Transform* newParent) {
    if (newParent == parent) return;
    RefuseCycle(*this, newParent);
    Link(newParent);
    if (newParent && newParent->IsDestroyed()) Destroy(GetObject());
    GetObject().RefreshActivity();
}

int Transform::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    std::erase(parent->children, this);
    // With the child taken out ChildCount is one less: among three, index 5 is clamped to 2, the
    // end.
    parent->children.insert(parent->children.begin() + Clamp(index, 0, parent->ChildCount()), this);
}

void Transform::SetLocalPosition(Vector3 value) {
    if (std::exchange(localPosition, value) != value) Invalidate();
}

void Transform::SetLocalRotation(Quaternion value) {
    if (std::exchange(localRotation, value) != value) Invalidate();
}

void Transform::SetLocalScale(Vector3 value) {
    if (std::exchange(localScale, value) != value) Invalidate();
}

void Transform::SetRotation(Quaternion value) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

const Matrix& Transform::LocalToWorld() const {
    if (std::exchange(isStale, false)) {
        Matrix local = glm::mat4_cast(localRotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
        local[3] = Vector4(localPosition, 1);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        ++revision;
    }
    return localToWorld;
}

// Undoes the placements from the root down: at position 10 with scale 2, world 16 gives 3. No
// matrix is inverted, which a scale of 0 would rule out.
Vector3 Transform::ToLocal(Vector3 worldPoint) const {
    const Vector3 offset = (parent ? parent->ToLocal(worldPoint) : worldPoint) - localPosition;
    return DivideOr(glm::conjugate(localRotation) * offset, localScale, Vector3(0));
}

unsigned Transform::Revision() const {
    // A pending change is counted only when the matrix is rebuilt, so that comes first.
    LocalToWorld();
    return revision;
}

void Transform::Link(Transform* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    Invalidate();
}

void Transform::Invalidate() {
    // Below a stale transform all are stale already.
    if (std::exchange(isStale, true)) return;
    for (Transform* child : children) child->Invalidate();
}
