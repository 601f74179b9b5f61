/*
 * Turns each distinct key time into an edge of that colour, for the base class to build the mesh
 * from.
 */
#include "gui/widgets/GradientQuad.h"

#include <set>

REGISTER(GradientQuad)

std::vector<float> KeyTimes(const Gradient& gradient) {
    // The set sorts the times and merges a colour and an alpha key at the same time.
    std::set<float> times;
    for (const auto& key : gradient.colorKeys) times.insert(key.time);
    for (const auto& key : gradient.alphaKeys) times.insert(key.time);
    if (times.size() < 2) return {0, 1};
    return {times.begin(), times.end()};
}

std::vector<ProceduralQuad::Edge> GradientQuad::Edges() const {
    std::vector<Edge> edges;
    for (const float portion : KeyTimes(gradientColors)) edges.push_back({portion, gradientColors.Evaluate(portion)});
    return edges;
}
