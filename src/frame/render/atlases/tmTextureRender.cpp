/*
 * Rebuilds the batch part after the material and mesh, and takes the object out of its batch when
 * disabled.
 */
#include "frame/render/atlases/tmTextureRender.h"

#include "frame/render/batching/tmBatchObject.h"

REGISTER(tmTextureRender)

tmBatchObject& tmTextureRender::BatchObject() const {
    return GetObject().GetOrAddComponent<tmBatchObject>();
}

void tmTextureRender::Rebuild() {
    tmTextureRenderBase::Rebuild();
    BatchObject().Rebuild();
}

void tmTextureRender::OnDisable() {
    // BatchObject() would add a part only to unbatch it.
    if (auto* part = GetComponent<tmBatchObject>()) part->Unbatch();
    ReleaseCollections();
}
