#pragma once

#include "engine/scene/Scene.h"

class GUIControl;
class TweenPosition;
class vx2dSprite;

/// A small word of praise that pops out of a bounce, and then goes back to its pool.
class MicroAnnouncer final : public Component {
public:
    static constexpr int MAX_COMBO_COUNT = 5;

    /// Shows the word for that place in the combo, drifting along the normal.
    void Initialize(int announcerNum, Vector2 normal);

private:
    Ref<vx2dSprite> sprite;
    Ref<TweenPosition> tweenPosition;
    Ref<GUIControl> control;

    COMPONENT(MicroAnnouncer, Component, sprite, tweenPosition, control)
};
