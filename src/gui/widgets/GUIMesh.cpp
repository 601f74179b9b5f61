/*
 * Finds the renderer's unscaled size, then sets the local scale to the cell's size divided by it.
 */
#include "gui/widgets/GUIMesh.h"

#include "engine/render/Renderer.h"

REGISTER(GUIMesh)

Vector3 GUIMesh::CachedMeshDimensions() {
    // Zero stands for not yet measured, so an empty result is measured again next time.
    if (cachedMeshDimensions == Vector3(0) && cachedRenderer) {
        cachedMeshDimensions = cachedRenderer->WorldBounds().size;
        // World bounds include the scale: 50 wide at a scale of 0.5 is stored as 100.
        const Vector3 scale = glm::abs(GetTransform().WorldScale());
        for (int axis = 0; axis < 3; ++axis) {
            if (scale[axis] != 0) cachedMeshDimensions[axis] /= scale[axis];
        }
    }
    return cachedMeshDimensions;
}

void GUIMesh::InitRendererReference() {
    cachedRenderer = meshRenderer ? meshRenderer.Get() : GetComponent<Renderer>();
}

void GUIMesh::RepositionForCell(const LayoutCellInfo& info) {
    if (!cachedRenderer) return;

    Transform& transform = GetTransform();
    transform.SetLocalPosition(info.OnAnchor(transform.LocalPosition()));
    const Vector2 size = CachedMeshDimensions();
    if (size.x == 0 || size.y == 0) return;

    const Vector2 fit = info.cellRect.Size() / size;
    // A mesh of 100 by 100 in a cell of 200 by 100 gets a uniform scale of 1.
    transform.SetLocalScale(isUniformScale ? Vector3(std::min(fit.x, fit.y)) : Vector3(fit, transform.LocalScale().z));
}
