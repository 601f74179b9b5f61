/*
 * Measures a closed outline and shrinks it, in loops over its edges that keep no state between
 * calls. After pairs each corner with the next and wraps at the end, so the closing edge counts
 * like the others. SignedDistance takes its size from NearestOnSegment and its sign from Contains.
 */
#include "levels/authoring/Outline.h"

namespace Outline {

namespace {

/// Edges closer to parallel than this sine count as one line: rounding would put their crossing anywhere.
constexpr float ParallelSine = 1e-3f;

Vector2 After(std::span<const Vector2> outline, std::size_t index) {
    return outline[(index + 1) % outline.size()];
}

}  // namespace

Vector2 NearestOnSegment(Vector2 from, Vector2 to, Vector2 point) {
    const Vector2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // The fraction is the point's projection on the segment: from (0, 0) to (4, 0), the point (1,
    // 3) gives 4 / 16, a quarter of the way. A segment without length would divide by zero, so its
    // start is the answer.
    return lengthSquared > 0 ? Lerp(from, to, glm::dot(point - from, along) / lengthSquared) : from;
}

float SignedArea(std::span<const Vector2> outline) {
    float doubled = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        doubled += Cross(outline[i] - outline[0], After(outline, i) - outline[0]);
    }
    return doubled / 2;
}

bool Contains(std::span<const Vector2> outline, Vector2 point) {
    bool isInside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = After(outline, i);
        // An end at exactly the point's height counts as below, so a corner shared by two edges is
        // not crossed twice. Level edges drop out here too, which keeps the divisor below from
        // being zero.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) isInside = !isInside;
    }
    return isInside;
}

float SignedDistance(std::span<const Vector2> outline, Vector2 point) {
    float distance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        distance = std::min(distance, glm::distance(point, NearestOnSegment(outline[i], After(outline, i), point)));
    }
    return Contains(outline, point) ? -distance : distance;
}

std::vector<Vector2> Inset(std::span<const Vector2> outline, float offset) {
    std::vector<Vector2> inset;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 corner = outline[i];
        const Vector2 arriving = Normalized(corner - outline[(i + outline.size() - 1) % outline.size()]);
        const Vector2 leaving = Normalized(After(outline, i) - corner);
        const Vector2 endOfFirst = corner - offset * LeftOf(arriving);
        const Vector2 startOfSecond = corner - offset * LeftOf(leaving);

        const float sine = Cross(arriving, leaving);
        // How far to go along the first shifted edge to meet the second. Arriving (0, 1) and
        // leaving (1, 0) at corner (0, 1) with offset 0.1, the shifted ends are (0.1, 1) and (0,
        // 0.9), the overshoot is -0.1, and the new corner is (0.1, 0.9).
        const float overshoot = std::abs(sine) < ParallelSine ? 0 : Cross(startOfSecond - endOfFirst, leaving) / sine;
        inset.push_back(endOfFirst + arriving * overshoot);
    }
    return inset;
}

}  // namespace Outline
