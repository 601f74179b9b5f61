#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Scene.h"

/// Look-ups and bulk changes on an object tree.
namespace SceneObjectExtension {

/// Fills an empty cache with the object's T, which is added if need be.
template <class T>
T& GetRequiredComponent(SceneObject& object, Ref<T>& cache) {
    if (!cache) cache = object.GetOrAddComponent<T>();
    return *cache;
}

/// Visits the object and then its descendants, depth first, active or not.
void ForEachInTree(SceneObject& root, const std::function<void(SceneObject&)>& visit);

/// Appends the first T of each object in the tree, active or not.
template <class T>
void FindComponentsInChildren(SceneObject& root, std::vector<T*>& found) {
    ForEachInTree(root, [&](SceneObject& object) {
        if (T* component = object.GetComponent<T>()) found.push_back(component);
    });
}
template <class T>
T* FindComponentInChildren(const SceneObject* root) {
    return root ? root->GetComponentInChildren<T>(Search::All) : nullptr;
}
template <class T>
T* FindComponentInParent(const SceneObject* object) {
    return object ? object->GetComponentInParent<T>() : nullptr;
}
/// Skips the object itself, and ancestors that are not active.
template <class T>
T* GetComponentOnlyInParent(const SceneObject& object) {
    for (const Transform* above = object.GetTransform().Parent(); above; above = above->Parent()) {
        T* component = above->GetComponent<T>();
        if (component && above->GetObject().IsActiveInHierarchy()) return component;
    }
    return nullptr;
}
/// Inactive ones too, but no templates.
template <class T>
std::vector<T*> GetAllObjectsInScene() {
    return Scene::FindAll<T>(Search::All);
}

void SetLayerRecursively(SceneObject* root, int layer);
/// Of mesh renderers and canvases only.
void SetSortingLayerRecursively(SceneObject& root, SortingLayer layer);
/// Shows the tree's meshes in this frame, unskinned, as if the root stood at `position`. Each is turned and scaled in
/// its place.
void Render(SceneObject& root, Vector3 position, Quaternion rotation, Vector3 scale = Vector3(1));

}  // namespace SceneObjectExtension
