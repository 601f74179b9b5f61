/*
 * Adds the mesh to the draw list, placed by the object's transform.
 */
#include "engine/render/MeshRenderer.h"

REGISTER(MeshRenderer)

void MeshRenderer::Draw(DrawList& list) const {
    if (mesh && SharedMaterial())
        list.Add(*SharedMaterial(), mesh->Corners(), mesh->triangles, GetTransform().LocalToWorld());
}
