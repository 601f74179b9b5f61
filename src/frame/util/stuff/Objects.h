#pragma once

/// The part of StuffUtility that works on scene objects.

#include "engine/scene/Scene.h"

class GUILayoutCell;
class vx2dTextMesh;

namespace StuffUtility {

inline void SetObjectActive(SceneObject& object, bool isActive) {
    if (object.IsActiveSelf() != isActive) object.SetActive(isActive);
}

/// The components on the direct children only.
template <class T>
std::vector<T*> GetFirstLevelChildren(const Transform& parent, bool includeInactive = false) {
    auto found = parent.GetObject().GetComponentsInChildren<T>(includeInactive ? Search::All : Search::ActiveOnly);
    std::erase_if(found, [&](const T* component) { return component->GetTransform().Parent() != &parent; });
    return found;
}

inline void DestroyAllChildren(const Transform& parent) {
    for (const Transform* child : parent.Children()) Destroy(child->GetObject());
}
/// Destroys every active object in the tree that has a T, the parent included.
template <class T>
void DestroyAllChildren(const Transform& parent) {
    for (const T* component : parent.GetObject().GetComponentsInChildren<T>()) Destroy(component->GetObject());
}

/// At the end of the frame, makes the cell as wide as the text (by default the first below it) and lays its row out.
Routine FixedCellByText(Ref<GUILayoutCell> cell, Ref<vx2dTextMesh> textMesh = nullptr);

}  // namespace StuffUtility
