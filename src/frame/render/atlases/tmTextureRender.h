#pragma once

#include "frame/render/atlases/tmTextureRenderBase.h"

class tmBatchObject;

/// The texture renderer of an ordinary mesh. It holds its atlases while it is enabled, and keeps its batch in step.
class tmTextureRender final : public tmTextureRenderBase {
public:
    /// Added when the object has none.
    tmBatchObject& BatchObject() const;
    void Rebuild() override;

private:
    void OnEnable() override { RetainCollections(); }
    void OnDisable() override;

    COMPONENT(tmTextureRender, tmTextureRenderBase)
};
