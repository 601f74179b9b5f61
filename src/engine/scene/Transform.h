#pragma once

#include "engine/scene/Component.h"

/// An object's place in the tree and in the world; the first component of every object.
class Transform final : public Component {
public:
    Transform* Parent() const { return parent; }
    /// A copy, so the tree may change while it is walked.
    std::vector<Transform*> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// True for `ancestor` itself too.
    bool IsBelow(const Transform& ancestor) const;

    /// Makes it the last child of `newParent`, or a root, and keeps its placement in the world.
    void SetParent(Transform* newParent);
    /// The same, but keeps the local placement.
    void SetParentKeepLocal(Transform* newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 value);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales down the tree; exact unless a turned child sits under an uneven scale.
    Vector3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    void SetPosition(Vector3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    const Matrix& LocalToWorld() const;
    Vector3 ToWorld(Vector3 localPoint) const { return LocalToWorld() * Vector4(localPoint, 1); }
    /// An axis of scale zero gives 0.
    Vector3 ToLocal(Vector3 worldPoint) const;
    /// Changes whenever the placement in the world may have.
    unsigned Revision() const;

private:
    friend class Scene;
    friend class SceneObject;
    friend class TemplateBuilder;

    /// Moves it in the tree, without running any hook.
    void Link(Transform* newParent);
    void Invalidate();

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition;
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1};

    mutable Matrix localToWorld{1};
    mutable unsigned revision = 0;
    mutable bool isStale = true;

    COMPONENT(Transform, Component, localPosition, localRotation, localScale)
};
