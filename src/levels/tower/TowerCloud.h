#pragma once

#include "engine/scene/Scene.h"

/// The layer of cloud between two locations of the tower. There is only one: it is moved to the seam nearest the view.
class TowerCloud final : public Component {
public:
    Vector2 TopPointPosition() const { return topPointTransform->Position(); }
    Vector2 BottomPointPosition() const { return bottomPointTransform->Position(); }

private:
    Ref<Transform> topPointTransform;
    Ref<Transform> bottomPointTransform;

    COMPONENT(TowerCloud, Component, topPointTransform, bottomPointTransform)
};
