#pragma once

#include "gui/widgets/ProceduralQuad.h"

/// A tinted rectangle for fills, curtains and dimmers. It has a material of its own, and disables itself while there is
/// nothing to see.
class ColorQuad final : public ProceduralQuad {
public:
    Color TintColor() const { return tintColor; }
    void SetTintColor(Color value);

    void UpdateColor() { OwnMaterial().color = tintColor; }
    void UpdateMeshRenderer() override;

private:
    void Awake() override;

    Color tintColor;

    COMPONENT(ColorQuad, ProceduralQuad, tintColor)
};
