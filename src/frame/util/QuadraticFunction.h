#pragma once

#include <array>

/// Solves quartic equations, whatever the name says, by Ferrari's method.
namespace QuadraticFunction {

/// The roots of x^4 + bx^3 + cx^2 + dx + e = 0, NaN where they are not real. `a` is taken to be 1.
std::array<float, 4> Solutions(float a, float b, float c, float d, float e);

}  // namespace QuadraticFunction
