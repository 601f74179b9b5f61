#pragma once

#include "engine/scene/Scene.h"

/// Bits.
enum class ParallaxType { Vertical = 1, Horizontal = 2 };
ENUM(ParallaxType, Vertical, Horizontal)

/// Moves a transform by a share of the camera's movement, along the axes that its type names.
class Parallax : public Component {
public:
    void UpdateParallax(Vector2 offset, float deltaTime);

    ParallaxType GetType() const { return type; }
    void SetType(ParallaxType value) { type = value; }
    Vector2 ParallaxInfluence() const { return parallaxInfluence; }
    void SetParallaxInfluence(Vector2 value) { parallaxInfluence = value; }

protected:
    Ref<Transform> parallaxTransform;

private:
    ParallaxType type = ParallaxType::Vertical;
    Vector2 parallaxInfluence{0};

    COMPONENT(Parallax, Component, type, parallaxInfluence, parallaxTransform)
};
