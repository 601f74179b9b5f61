#pragma once

#include "engine/scene/Scene.h"
#include "frame/util/MinMaxValue.h"

class vx2dBaseSprite;

/// A line of light that sweeps along a shelf of cups. A tween moves its two ends.
struct BlikLine {
    Ref<Transform> topBlikTransform;
    Ref<Transform> bottomBlikTransform;

    /// The world x of its middle.
    float GetPostion() const { return (topBlikTransform->Position().x + bottomBlikTransform->Position().x) / 2; }

    RECORD(BlikLine, topBlikTransform, bottomBlikTransform)
};

/// A spot on a cup that glints while a line passes it.
class BlikCup final : public Component {
public:
    /// Lines are told apart by their address.
    void UpdateBlik(const BlikLine& line);

private:
    void Awake() override;
    void SetGlare(float alpha);

    Ref<vx2dBaseSprite> blikSprite;
    MinMaxInt glowArea;  ///< How far to the right of a line the spot may be.

    const BlikLine* affectedBlikLine = nullptr;

    COMPONENT(BlikCup, Component, blikSprite, glowArea)
};
