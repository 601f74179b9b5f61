/*
 * Writes the tint to the quad's own material and enables the quad only while its alpha, tiling and
 * size make it visible, overwriting any enabled state set elsewhere.
 */
#include "gui/widgets/ColorQuad.h"

REGISTER(ColorQuad)

void ColorQuad::SetTintColor(Color value) {
    if (std::exchange(tintColor, value) == value) return;
    UpdateMeshRenderer();
    UpdateColor();
}

void ColorQuad::UpdateMeshRenderer() {
    constexpr float Faintest = 0.01f;
    const Vector2 tiling = Scale() * SizeMultiplier();
    SetEnabled(tintColor.a > Faintest && std::min(tiling.x, tiling.y) > Faintest && std::min(Size().x, Size().y) > 0);
}

void ColorQuad::Awake() {
    UpdateColor();
    ProceduralQuad::Awake();
}
