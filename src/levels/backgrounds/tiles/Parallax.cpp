/*
 * Adds the offset to the transform's world position, scaled per axis by the influence and by a 0
 * or 1 from the type's bits.
 */
#include "levels/backgrounds/tiles/Parallax.h"

REGISTER(Parallax)

void Parallax::UpdateParallax(Vector2 offset, float /*deltaTime*/) {
    if (!parallaxTransform) return;
    const auto has = [this](ParallaxType axis) { return (static_cast<int>(type) & static_cast<int>(axis)) != 0; };
    const Vector2 axes(has(ParallaxType::Horizontal), has(ParallaxType::Vertical));
    parallaxTransform->SetPosition(parallaxTransform->Position() + Vector3(offset * parallaxInfluence * axes, 0));
}
