#pragma once

#include <vector>

/// Solves cubic equations in closed form.
namespace CubicFunction {

/// The real roots of ax^3 + bx^2 + cx + d = 0. A double root is listed once.
std::vector<float> Solutions(float a, float b, float c, float d);

}  // namespace CubicFunction
