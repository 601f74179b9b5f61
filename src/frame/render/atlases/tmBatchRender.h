#pragma once

#include "frame/render/atlases/tmTextureRenderBase.h"

/// The texture renderer of a batch, whose combined mesh points into the atlas already: it only looks after the
/// material.
class tmBatchRender final : public tmTextureRenderBase {
public:
    /// Counts the users of a baked mesh. After the last, it goes from memory as soon as no renderer holds it.
    static void RetainMesh(const Mesh& baked) { ++meshRetainCount[baked.InstanceId()]; }
    static void ReleaseMesh(const Mesh& baked);

    void Rebuild() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline std::map<int, int> meshRetainCount;  ///< By instance id.

    COMPONENT(tmBatchRender, tmTextureRenderBase)
};
