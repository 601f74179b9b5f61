/*
 * Records where the object has been in LateUpdate(), newest first, and on each draw turns that
 * into a ribbon with two vertices per path point. Path() starts at the object's present position
 * and shortens the last stretch, so the tail slides instead of jumping from point to point.
 */
#include "engine/render/TrailRenderer.h"

REGISTER(TrailRenderer)

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{GetTransform().Position(), Vector3(0)};
    for (const Point& point : points) bounds.Encapsulate(point.position);
    bounds.size += Vector3(Vector2(std::max(startWidth, endWidth)), 0);
    return bounds;
}

void TrailRenderer::Draw(DrawList& list) const {
    const std::vector<Vector3> path = Path();
    // Path() keeps neighbours apart, so with two points the total length divided by below is above
    // zero.
    if (path.size() < 2 || !SharedMaterial()) return;
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < path.size(); ++i)
        distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));

    // The texture may be set to repeat, and the head must not bleed into the tail.
    constexpr float Inset = 0.02f;
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
    const int last = static_cast<int>(path.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const float along = distances[i] / distances.back();
        // Runs towards the head between the neighbours on both sides; at either end the point
        // itself stands in for the missing one.
        const Vector2 direction = Normalized(Vector2(path[std::max(i - 1, 0)] - path[std::min(i + 1, last)]));
        const Vector3 side = Vector3(-direction.y, direction.x, 0) * Lerp(startWidth, endWidth, along) / 2.0f;
        const float u = Lerp(Inset, 1 - Inset, along);
        vertices.push_back({path[i] - side, {u, 0}, colors.Evaluate(along)});
        vertices.push_back({path[i] + side, {u, 1}, colors.Evaluate(along)});
        // Two triangles fill the stretch to the next pair of vertices: for i = 0 they are 0, 1, 2
        // and 2, 1, 3.
        if (i < last) triangles.insert(triangles.end(), {2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 2, 2 * i + 1, 2 * i + 3});
    }
    list.Add(*SharedMaterial(), vertices, triangles);
}

void TrailRenderer::LateUpdate() {
    const Vector3 position = GetTransform().Position();
    // After Clear() the head is renewed even if the object stands still, so no old time is carried
    // into the new trail.
    if (points.empty() || position != head.position) head = {position, Time::Now()};
    if (points.empty() || glm::distance(position, points.front().position) >= minVertexDistance) {
        points.push_front(head);
    }
    // One expired point stays, for the tail to slide away from.
    while (points.size() > 1 && points[points.size() - 2].time <= Time::Now() - time) points.pop_back();
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

std::vector<Vector3> TrailRenderer::Path() const {
    constexpr float Indistinct = 0.001f;
    const double end = Time::Now() - time;
    Point newer{GetTransform().Position(), head.time};
    std::vector<Vector3> path{newer.position};
    for (const Point& point : points) {
        // An expired point is drawn part of the way from the newer one: with the end at 10.0, a
        // newer point at 10.1 and this one at 9.9, the share is 0.1 / 0.2 = 0.5.
        const float share = point.time >= end ? 1 : static_cast<float>((newer.time - end) / (newer.time - point.time));
        const Vector3 position = Lerp(newer.position, point.position, share);
        if (glm::distance(position, path.back()) > Indistinct) path.push_back(position);
        newer = point;
    }
    return path;
}
