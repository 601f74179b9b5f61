/*
 * Divides through by the leading coefficient, so `a` must not be zero, then takes the
 * trigonometric form for three distinct real roots and Cardano's form otherwise.
 */
#include "frame/util/CubicFunction.h"

#include "engine/core/Math.h"

std::vector<float> CubicFunction::Solutions(float a, float b, float c, float d) {
    b /= a;
    c /= a;
    d /= a;
    const float q = (b * b - 3 * c) / 9;
    const float r = (2 * b * b * b - 9 * b * c + 27 * d) / 54;
    const float qCubed = q * q * q;
    const float shift = b / 3;

    if (qCubed > r * r) {
        const float third = std::acos(r / std::sqrt(qCubed)) / 3;
        const auto root = [&](float turn) { return -2 * std::sqrt(q) * std::cos(third + turn) - shift; };
        return {root(0), root(2 * Pi / 3), root(-2 * Pi / 3)};
    }

    const float u = -Sign(r) * std::pow(std::abs(r) + std::sqrt(r * r - qCubed), 1.0f / 3);
    const float v = u == 0 ? 0 : q / u;
    std::vector roots{u + v - shift};
    // x^3 - 3x + 2 has q = r = 1 and u = v = -1, which gives -2 and the double root 1.
    if (u != 0 && v == u) roots.push_back(-u - shift);
    return roots;
}
