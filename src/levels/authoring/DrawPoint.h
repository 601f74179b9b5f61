#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

enum class DrawPointType { None, Inner, Outer };
ENUM(DrawPointType, None, Inner, Outer)

/// The handle on one corner of a wall's outline. Its colour tells which of the two outlines that is.
class DrawPoint final : public Component {
public:
    DrawPointType GetDrawPointType() const { return drawPointType; }
    void SetDrawPointType(DrawPointType value);

private:
    std::shared_ptr<Material> outerMaterial;
    std::shared_ptr<Material> innerMaterial;
    Ref<MeshRenderer> meshRenderer;
    DrawPointType drawPointType = DrawPointType::None;

    COMPONENT(DrawPoint, Component, outerMaterial, innerMaterial, meshRenderer, drawPointType)
};
