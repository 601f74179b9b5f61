#pragma once

#include "engine/core/Describe.h"

/// The keys and buttons that can be read, apart from the left mouse button, which is the finger.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Enter, Escape, RightMouseButton,
    // clang-format on
    Count
};
ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Left, Right, Up, Down, Space,
     Enter, Escape, RightMouseButton)
