#pragma once

#include <vector>

#include "levels/format/ObstacleDescription.h"

/// The geometry of a wall, in its own space: a rim, an optional filling in front of that, and an outline to hit.
struct FormInfo {
    std::vector<Vector3> vertexes;
    std::optional<std::vector<Vector3>> innerVertexes;
    std::vector<Vector2> colliderVertexes;  ///< The last repeats the first.
    std::vector<int> triangles;
    std::optional<std::vector<int>> innerTriangles;
    std::vector<Vector2> uvs;
    std::optional<std::vector<Vector2>> innerUvs;
    Vector3 position{0};
    Vector3 rotation{0};

    RECORD(FormInfo, vertexes, innerVertexes, colliderVertexes, triangles, innerTriangles, uvs, innerUvs, position,
           rotation)
};

/// A wall with the obstacles that are fixed to it.
struct BackgroundFormInfo {
    std::optional<FormInfo> formInfo;
    /// They move with the wall, so their own movement is ignored.
    std::vector<std::optional<ObstacleDescription>> childObstacleDescriptions;

    RECORD(BackgroundFormInfo, formInfo, childObstacleDescriptions)
};
