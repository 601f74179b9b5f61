#pragma once

#include "engine/scene/Scene.h"

/// Keeps switched-off copies of one template, so that play need not make and destroy them. The copy that came back last
/// goes out first. PoolManager finds the pool of a template, and ObjectPoolHelper::ReturnToPool that of a copy.
class ObjectPool : public Component {
public:
    static constexpr Vector3 OBJ_POOL_POSITION{0, 0, -1000};

    /// An active copy, for the caller to place and parent; null when none is left and the pool may not grow.
    /// `preAction` sees it before its IPoolCallback components do. Throws when the pool has no template.
    SceneObject* Pop(const Callback<SceneObject&>& preAction = nullptr);
    /// Takes back a copy that this pool made.
    void Push(SceneObject& copy);
    /// Takes a parked copy out for good, without waking it. Null when there is none.
    SceneObject* PopObjectForUnload();

    /// How many copies are parked.
    int GetObjectsCount() const { return static_cast<int>(stack.size()); }
    const Ref<SceneObject>& Template() const { return objectTemplate; }

private:
    friend class PoolManager;

    void Start() override;
    SceneObject& CreateNewObject();

    Ref<SceneObject> objectTemplate;
    int preInstantiateCount = 0;
    bool autoExtend = false;

    Ref<Transform> parent;  ///< Of the parked copies; empty until the pool has started.
    std::vector<Ref<SceneObject>> stack;

    COMPONENT(ObjectPool, Component, objectTemplate, preInstantiateCount, autoExtend)
};
