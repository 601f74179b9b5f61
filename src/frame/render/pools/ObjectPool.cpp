/*
 * Moves copies of the template between a stack of parked ones and the scene. Pop takes the top of
 * the stack, or makes a copy if the pool may grow, then wakes it and tells its listeners; Push
 * tells them too and switches the copy off last. Each copy carries a PoolableObjectInfo that names
 * its pool and says whether it is parked.
 */
#include "frame/render/pools/ObjectPool.h"

#include "frame/render/pools/IPoolCallback.h"
#include "frame/render/pools/PoolManager.h"
#include "frame/render/pools/PoolableObjectInfo.h"

REGISTER(ObjectPool)

namespace {

PoolableObjectInfo& InfoOf(SceneObject& copy) {
    return copy.GetOrAddComponent<PoolableObjectInfo>();
}

}  // namespace

void ObjectPool::Start() {
    // Set before the loop, so that the first copies park under the pool itself and not under the
    // manager's root.
    parent = GetTransform();
    for (int i = 0; i < preInstantiateCount; ++i) Push(CreateNewObject());
}

SceneObject* ObjectPool::Pop(const Callback<SceneObject&>& preAction) {
    SceneObject* copy = PopObjectForUnload();
    if (!copy && !autoExtend) return nullptr;
    if (!copy) copy = &CreateNewObject();

    // Comes before the listeners are collected, as the search passes over inactive descendants.
    copy->SetActive(true);
    InfoOf(*copy).inPool = false;
    preAction(*copy);
    for (IPoolCallback* listener : copy->GetComponentsInChildren<IPoolCallback>()) listener->OnCreateFromPool();
    for (IPoolCallback* listener : copy->GetComponents<IPoolCallback>()) listener->OnPop();
    return copy;
}

void ObjectPool::Push(SceneObject& copy) {
    // Marked before the listeners run, so that a ReturnToPool called by one of them does nothing
    // instead of parking the copy twice.
    InfoOf(copy).inPool = true;
    stack.push_back(copy);
    for (IPoolCallback* listener : copy.GetComponentsInChildren<IPoolCallback>()) listener->OnReturnToPool();
    for (IPoolCallback* listener : copy.GetComponents<IPoolCallback>()) listener->OnPush();

    Transform& transform = copy.GetTransform();
    Transform& home = parent ? *parent : PoolManager::Instance()->PoolObjectsRoot();
    transform.SetPosition(OBJ_POOL_POSITION);
    if (transform.Parent() != &home) transform.SetParent(&home);
    copy.SetActive(false);
}

SceneObject* ObjectPool::PopObjectForUnload() {
    while (!stack.empty()) {
        const Ref<SceneObject> copy = stack.back();
        stack.pop_back();
        // A copy may have come back from the disable hook of the very object that took it to its end.
        if (IsLive(copy)) return copy.Get();
    }
    return nullptr;
}

SceneObject& ObjectPool::CreateNewObject() {
    if (!objectTemplate) throw std::runtime_error("Missing template in pool : " + GetObject().Name());
    SceneObject& copy = Instantiate(*objectTemplate);
    InfoOf(copy).poolReference = this;
    return copy;
}
