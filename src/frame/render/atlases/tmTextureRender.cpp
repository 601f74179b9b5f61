#include "frame/render/atlases/tmTextureRender.h"

#include "frame/render/batching/tmBatchObject.h"
#include "frame/util/SceneObjectExtension.h"

REGISTER(tmTextureRender)

tmBatchObject& tmTextureRender::BatchObject() const {
    return SceneObjectExtension::GetRequiredComponent<tmBatchObject>(GetObject());
}

void tmTextureRender::Rebuild() {
    tmTextureRenderBase::Rebuild();
    BatchObject().Rebuild();
}

void tmTextureRender::OnDisable() {
    if (auto* part = GetComponent<tmBatchObject>()) part->Unbatch();
    ReleaseCollections();
}
