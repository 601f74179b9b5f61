/*
 * Works out, for each cell of a grid over the stage, the toll-weighted way left to the finish. The
 * constructor prices the cells with Tolls, then spreads distances from the finish row downwards,
 * nearest cell first, as in Dijkstra's algorithm. Remaining is then a plain lookup, cheap enough
 * for a forecast to repeat at each step.
 */
#include "harness/autopilot/RouteMap.h"

#include <queue>

namespace {

constexpr float Unreachable = 10000;
// The search keeps only distances below Unreachable, and one step into a cell of this toll exceeds
// that as long as cells are over a hundredth of a unit wide.
constexpr float Blocked = 100 * Unreachable;
/// Below zero, so that a penguin against a wall is still in an open cell.
constexpr float BlockingGap = -0.25f;
constexpr float WallBerth = 0.35f;
constexpr float SpikeBerth = 1.15f;

float TollOf(const Course::Thing& thing, Vector2 place) {
    constexpr int Stride = 4;
    if (!thing.IsMoving()) {
        const float gap = thing.Nearest(place, 0).gap;
        // Spikes at a gap of 0.15 cost 1 + 2 * (1.15 - 0.15) = 3, and a wall there 1.4. A wide gap
        // gives less than 1, which Tolls raises to 1.
        return gap < BlockingGap ? Blocked
                                 : 1 + 2 * ((thing.surface == Course::Surface::Deadly ? SpikeBerth : WallBerth) - gap);
    }
    // The share of the time that the place is covered. Cubed, it makes brief visits nearly free:
    // half the time costs 3.5, a tenth 1.02.
    float covered = 0;
    for (int step = 0; step < Course::Steps; step += Stride) {
        if (thing.Nearest(place, step).gap < 0) covered += float(Stride) / Course::Steps;
    }
    // Dear but never closed, or there would be no way out for a penguin that finds itself there.
    return 1 + 20 * covered * covered * covered;
}

}  // namespace

RouteMap RouteMap::Survey() {
    // Long steps, to take in a whole round of the slowest mover.
    return RouteMap(Course::Read(0, std::numeric_limits<float>::max(), 0.13f));
}

RouteMap::RouteMap(const Course& course)
    : finishHeight(course.finishHeight),
      rows(CeilToInt(finishHeight / CellSize) + 1),
      remaining(rows * Columns, Unreachable) {
    const std::vector<float> tolls = Tolls(course);

    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto reach = [&](int cell, float distance) {
        if (distance >= remaining[cell]) return;
        remaining[cell] = distance;
        open.emplace(distance, cell);
    };
    for (int column = 0; column < Columns; ++column) {
        // Only between the side walls: they are hollow.
        const int cell = (rows - 1) * Columns + column;
        if (std::abs(CentreOf(cell).x) < 4.5f) reach(cell, 0);
    }

    while (!open.empty()) {
        const auto [distance, cell] = open.top();
        open.pop();
        // A cell reached again by a shorter way leaves its older entry in the queue, which is
        // skipped here.
        if (distance > remaining[cell]) continue;
        for (int row = std::max(cell / Columns - 1, 0); row <= std::min(cell / Columns + 1, rows - 1); ++row) {
            for (int column = std::max(cell % Columns - 1, 0); column <= std::min(cell % Columns + 1, Columns - 1);
                 ++column) {
                const int next = row * Columns + column;
                reach(next, distance + glm::distance(CentreOf(cell), CentreOf(next)) * tolls[next]);
            }
        }
    }
}

// A point off the grid takes the value of the nearest edge cell.
float RouteMap::Remaining(Vector2 point) const {
    if (point.y >= finishHeight) return 0;
    const int column = Clamp(RoundToInt(point.x / CellSize) + Columns / 2, 0, Columns - 1);
    return remaining[Clamp(RoundToInt(point.y / CellSize), 0, rows - 1) * Columns + column];
}

Vector2 RouteMap::CentreOf(int cell) {
    return Vector2(cell % Columns - Columns / 2, cell / Columns) * CellSize;
}

std::vector<float> RouteMap::Tolls(const Course& course) const {
    constexpr float LongestSweep = 9;
    std::vector<float> tolls(remaining.size(), 1);
    // Clamped to `rows`, one past the last row, so that it can also serve as the loop's end.
    const auto firstCellAt = [&](float y) { return Clamp(RoundToInt(y / CellSize), 0, rows) * Columns; };
    for (const Course::Thing& thing : course.things) {
        if (thing.surface == Course::Surface::Snow || thing.surface == Course::Surface::Muzzle) continue;
        // The bounds are of the present pose, so a mover needs room for its sweep as well.
        const float margin = thing.IsMoving() ? LongestSweep : 2;
        for (int cell = firstCellAt(thing.bounds.y - margin); cell < firstCellAt(thing.bounds.Max().y + margin);
             ++cell) {
            // Where things crowd together the dearest toll counts, not the sum.
            tolls[cell] = std::max(tolls[cell], TollOf(thing, CentreOf(cell)));
        }
    }
    return tolls;
}
