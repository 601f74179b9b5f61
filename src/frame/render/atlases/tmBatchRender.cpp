/*
 * Counts itself as a user of an unreadable mesh while enabled, and limits a rebuild to the
 * material.
 */
#include "frame/render/atlases/tmBatchRender.h"

REGISTER(tmBatchRender)

void tmBatchRender::ReleaseMesh(const Mesh& baked) {
    const auto count = meshRetainCount.find(baked.InstanceId());
    if (count != meshRetainCount.end() && --count->second == 0) Resources::UnloadUnused();
}

void tmBatchRender::Rebuild() {
    UpdateMaterial();
    // Drops the geometry bits too, since BuildMesh is not run here to clear them; SetModifiedFlag
    // queues a renderer only from zero.
    SetModifiedFlag(0);
}

void tmBatchRender::OnEnable() {
    if (const auto drawn = RenderSharedMesh(); drawn && !drawn->isReadable) RetainMesh(*drawn);
    RetainCollections();
}

void tmBatchRender::OnDisable() {
    if (const auto drawn = RenderSharedMesh(); drawn && !drawn->isReadable) ReleaseMesh(*drawn);
    ReleaseCollections();
}
