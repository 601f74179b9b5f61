#pragma once

#include "frame/render/batching/tmBatchedInstance.h"

class SkinnedMeshRenderer;

/// A batch in which every part is a bone, or brings its own bones, so that parts move without a rebuild.
class tmSkinnedBatchedInstance final : public tmBatchedInstance {
private:
    void Awake() override;
    /// Keeps the bounds around the parts as they move.
    void Update() override;
    void PostRecombine() override;
    void ClearMesh() override;

    Ref<SkinnedMeshRenderer> skin;

    COMPONENT(tmSkinnedBatchedInstance, tmBatchedInstance)
};
