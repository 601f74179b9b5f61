#pragma once

/// The world z of each kind of object in a level, from the front to the back.
namespace SceneObjectsSortingOrders {

inline constexpr int OVER_SORTING_ORDER = -20;  ///< The finish's front clouds.
inline constexpr int FLYING_PENGUIN_SORTING_ORDER = 0;
inline constexpr int DECORATION_SORTING_ORDER = 5;
inline constexpr int COIN_SORTING_ORDER = 5;
inline constexpr int SHELLS_SORTING_ORDER = 10;
inline constexpr int FRONT_OBSTACLE_SORTING_ORDER = 15;  ///< Guns, snow platforms, sticky walls.
inline constexpr int WALL_MESH_SORTING_ORDER = 20;
inline constexpr int BACK_OBSTACLE_SORTING_ORDER = 30;  ///< Spikes, trampolines.
inline constexpr int BACK_SORTING_ORDER = 35;           ///< The finish's back clouds.

}  // namespace SceneObjectsSortingOrders
