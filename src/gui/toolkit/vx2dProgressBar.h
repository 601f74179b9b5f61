#pragma once

#include "gui/toolkit/vx2dSprite.h"

/// A sprite of which only a share is shown: a bar or a ring. It is rebuilt at most once a frame.
class vx2dProgressBar final : public vx2dSprite {
public:
    float FillAmount() const { return fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float value) { Change(fillAmount, value > 0 ? std::min(value, 1.0f) : 0); }
    FillDirection GetFillDirection() const { return fillDirection; }
    void SetFillDirection(FillDirection value) { Change(fillDirection, value); }
    bool Invert() const { return invert; }
    void SetInvert(bool value) { Change(invert, value); }
    bool Rotated() const { return rotated; }
    void SetRotated(bool value) { Change(rotated, value); }

private:
    template <class T>
    void Change(T& field, T value) {
        changed |= std::exchange(field, value) != value;
    }

    void LateUpdate() override;
    SpriteGeometry Geometry() override;
    Rect DrawnRect() const override;
    Rect UntrimmedRect() const override { return dimensions ? DrawnRect() : vx2dSprite::UntrimmedRect(); }
    Vector3 SnapVertex(Vector3 vertex) const override;
    bool IsLinear() const { return fillDirection <= FillDirection::Vertical; }
    float SnappedFill() const;

    FillDirection fillDirection = FillDirection::Radial360;
    float fillAmount = 1;
    bool invert = false;
    bool rotated = false;  ///< Turns the picture by a quarter within its rectangle.
    /// Makes a straight bar this large when full, and slices the sprite instead of cutting it, so its ends stay round.
    std::optional<Vector2> dimensions;

    bool changed = false;

    COMPONENT(vx2dProgressBar, vx2dSprite, fillDirection, fillAmount, invert, rotated, dimensions)
};
