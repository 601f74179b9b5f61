/*
 * Integer grid coordinates with value equality and a matching hash, so that cells can be keys in
 * unordered containers.
 */
#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/Math.h"

/// A cell of a grid, or a step between cells.
struct Vector2i {
    static const Vector2i zero, one, left, right, up, down;

    int x = 0;
    int y = 0;

    /// Along the grid's lines.
    static int Distance(Vector2i a, Vector2i b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

    Vector3 ConvertToV3() const { return {x, y, 0}; }
    std::string ToString() const { return std::to_string(x) + "  " + std::to_string(y); }

    Vector2i operator+(Vector2i other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Vector2i&) const = default;

    RECORD(Vector2i, x, y)
};

// Defined out here because the struct is still incomplete inside its own body.
inline constexpr Vector2i Vector2i::zero{0, 0}, Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::left{-1, 0}, Vector2i::right{1, 0}, Vector2i::up{0, 1}, Vector2i::down{0, -1};

template <>
struct std::hash<Vector2i> {
    // Symmetric, so (1, 2) and (2, 1) both hash to 3, and cells with x equal to y all hash to 0.
    // Equality tells them apart.
    std::size_t operator()(Vector2i cell) const { return static_cast<unsigned>(cell.x ^ cell.y); }
};
