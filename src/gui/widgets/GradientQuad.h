#pragma once

#include "engine/core/Gradient.h"
#include "gui/widgets/ProceduralQuad.h"

/// The distinct times of a gradient's colour and alpha keys, rising; 0 and 1 where it has fewer than two.
std::vector<float> KeyTimes(const Gradient& gradient);

/// A rectangle shaded by a gradient, with a band between each two keys. Its material stays shared.
class GradientQuad final : public ProceduralQuad {
public:
    enum class GradientDirectionEnum { Horizontal, Vertical };
    NESTED_ENUM(GradientDirectionEnum, Horizontal, Vertical)

    GradientDirectionEnum GradientDirection() const { return gradientDirection; }
    void SetGradientDirection(GradientDirectionEnum value) { Reshape(gradientDirection, value); }

private:
    std::vector<Edge> Edges() const override;
    bool RunsUpward() const override { return gradientDirection == GradientDirectionEnum::Vertical; }

    GradientDirectionEnum gradientDirection = GradientDirectionEnum::Horizontal;
    Gradient gradientColors;

    COMPONENT(GradientQuad, ProceduralQuad, gradientDirection, gradientColors)
};
