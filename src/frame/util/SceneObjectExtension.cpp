/*
 * Applies a layer, a sorting layer or a one-frame draw to an entire object tree.
 * SetLayerRecursively and Render reach the objects through ForEachInTree, while the sorting layer
 * goes to components found with Search::All.
 */
#include "frame/util/SceneObjectExtension.h"

#include "engine/render/Canvas.h"
#include "engine/render/FramePlan.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace SceneObjectExtension {

// The visitor runs before the object's children are read, so children that it adds there are
// visited too. It should not add or remove siblings, whose list is being walked.
void ForEachInTree(SceneObject& root, const std::function<void(SceneObject&)>& visit) {
    visit(root);
    for (const Transform* child : root.GetTransform().Children()) ForEachInTree(child->GetObject(), visit);
}

void SetLayerRecursively(SceneObject* root, int layer) {
    if (root) ForEachInTree(*root, [layer](SceneObject& object) { object.SetLayer(layer); });
}

void SetSortingLayerRecursively(SceneObject& root, SortingLayer layer) {
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(Search::All))
        renderer->SetSortingLayer(layer);
    for (Canvas* canvas : root.GetComponentsInChildren<Canvas>(Search::All)) canvas->SetSortingLayer(layer);
}

void Render(SceneObject& root, Vector3 position, Quaternion rotation, Vector3 scale) {
    std::vector<MeshRenderer*> renderers;
    FindComponentsInChildren(root, renderers);
    // Draws skinned renderers first and keeps the tree's order within both groups.
    std::stable_partition(renderers.begin(), renderers.end(),
                          [](MeshRenderer* renderer) { return dynamic_cast<SkinnedMeshRenderer*>(renderer); });

    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->SharedMesh() || !renderer->SharedMaterial()) continue;
        const Transform& part = renderer->GetTransform();
        // The offset from the root is neither turned nor scaled: with the root at x = 10, a part
        // at 12 and `position` at 100, the part is drawn at 102.
        const Matrix moved = glm::translate(Matrix(1), position + part.Position() - root.GetTransform().Position());
        const Matrix pose = glm::scale(moved * glm::mat4_cast(rotation * part.Rotation()), scale * part.WorldScale());
        FramePlan::DrawMesh(renderer->SharedMesh(), renderer->SharedMaterial(), pose);
    }
}

}  // namespace SceneObjectExtension
