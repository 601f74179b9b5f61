#pragma once

#include "engine/scene/Scene.h"
#include "gui/core/ILayoutCellHandler.h"

class Renderer;

/// Scales anything that is drawn, such as a skeleton, to fit its layout cell.
class GUIMesh final : public Component, public ILayoutCellHandler {
public:
    /// Its size at scale 1, measured once.
    Vector3 CachedMeshDimensions();
    void InitRendererReference();
    void RepositionForCell(const LayoutCellInfo& info) override;

private:
    void Awake() override { InitRendererReference(); }

    Ref<Renderer> meshRenderer;  ///< None: the one on this object.
    bool isUniformScale = true;

    Ref<Renderer> cachedRenderer;
    Vector3 cachedMeshDimensions;

    COMPONENT(GUIMesh, Component, meshRenderer, isUniformScale)
};
