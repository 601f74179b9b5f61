#pragma once

#include "engine/scene/Scene.h"

/// While enabled, cuts off whatever its object and all below it draw outside a rectangle. Nested ones add up. The cut
/// is upright on the screen: a turned rectangle clips to the box around it.
class ClipRect final : public Component {
public:
    /// Whether what the object draws is cut off at that point of the world.
    static bool Hides(const Transform& drawer, Vector3 point);

    /// In the object's own space.
    const Rect& Area() const { return area; }
    void SetArea(const Rect& value) { area = value; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Rect area;

    COMPONENT(ClipRect, Component, area)
};
