#pragma once

#include "gui/tween/Tweener.h"

/// Tweens the object's local position.
class TweenPosition final : public Tweener {
public:
    /// Starts the object from where it is now.
    static TweenPosition& SetPosition(SceneObject& object, Vector3 position, float duration);

    Vector3 beginPosition{0};
    Vector3 endPosition{1};
    bool useAbsolutePosValues = false;      ///< Otherwise both ends are adapted to the screen when it wakes:
    bool needRecalculatePositions = false;  ///< to its size if this is set, else to its density.

private:
    void Awake() override;
    Vector3 Adapted(Vector3 position) const;
    void TweenUpdateRuntime(float value, bool isFinished) override;

    COMPONENT(TweenPosition, Tweener, beginPosition, endPosition, useAbsolutePosValues, needRecalculatePositions)
};
