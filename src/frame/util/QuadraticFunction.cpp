/*
 * Splits the quartic into two quadratics with a real root from CubicFunction, or solves a
 * quadratic in t^2 when the shifted equation has no linear term. The square root of a negative
 * number gives the NaN that marks a root as not real.
 */
#include "frame/util/QuadraticFunction.h"

#include <cmath>

#include "frame/util/CubicFunction.h"

std::array<float, 4> QuadraticFunction::Solutions(float, float b, float c, float d, float e) {
    // With x = t + shift the equation reads t^4 + pt^2 + qt + r = 0.
    const float shift = -b / 4;
    const float q = b * b * b / 8 - b * c / 2 + d;

    // Here `split` below could be zero and divide. x^4 - 5x^2 + 4 has p = -5, r = 4 and s = 3,
    // hence 2, -2, 1 and -1.
    if (q == 0) {
        const float p = c - 3 * b * b / 8;
        const float r = e - b * d / 4 + b * b * c / 16 - 3 * b * b * b * b / 256;
        const float s = std::sqrt(p * p - 4 * r);
        const float outer = std::sqrt((s - p) / 2);
        const float inner = std::sqrt((-p - s) / 2);
        return {shift + outer, shift - outer, shift + inner, shift - inner};
    }

    const float y = CubicFunction::Solutions(1, -c, b * d - 4 * e, -(d * d + (b * b - 4 * c) * e)).front();
    const float split = std::sqrt(b * b / 4 - c + y);
    const float h = b * b / 2 - c - y;
    const float upper = std::sqrt(h - 2 * q / split);
    const float lower = std::sqrt(h + 2 * q / split);
    return {shift + split / 2 + upper / 2, shift + split / 2 - upper / 2, shift - split / 2 + lower / 2,
            shift - split / 2 - lower / 2};
}
