#pragma once

#include "harness/autopilot/Course.h"

/// For every place in a stage, how far it still is to the finish, with a wide berth for what kills and for places that
/// a mover often covers. Snow counts as open: it breaks.
class RouteMap final {
public:
    /// Of the current stage.
    static RouteMap Survey();

    /// In units. Very large inside a wall.
    float Remaining(Vector2 point) const;

private:
    static constexpr float CellSize = 0.4f;
    static constexpr int Columns = 31;

    explicit RouteMap(const Course& course);

    static Vector2 CentreOf(int cell);
    /// For each cell, what a unit of way through it costs.
    std::vector<float> Tolls(const Course& course) const;

    float finishHeight;
    int rows;
    std::vector<float> remaining;
};
