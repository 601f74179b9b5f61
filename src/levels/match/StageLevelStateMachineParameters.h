/*
 * Names the parameters through which code drives the graph of a stage. The graph knows them by
 * their text, so a text changed here has to change in the graph's data as well; the compiler
 * cannot notice a mismatch.
 */
#pragma once

#include <string_view>

/// The parameters of data/graphs/stage_level.yaml.
namespace StageLevelStateMachineParameters {

inline constexpr std::string_view MENU_TRIGGER = "MainMenu";
// From here to RESTART the campaign's parameters reuse these constants, so a new text affects both
// graphs.
inline constexpr std::string_view CATCH_PENGUIN = "CatchPenguin";
inline constexpr std::string_view FLYING = "Flying";
inline constexpr std::string_view PAUSE = "Pause";
inline constexpr std::string_view TREASURE = "Treasure";
inline constexpr std::string_view REVIVE = "Revive";
inline constexpr std::string_view REVIVE_ACCEPTED = "ReviveAccepted";
inline constexpr std::string_view FLYING_EARNING = "FlyingEarning";
inline constexpr std::string_view RESULT = "Result";
inline constexpr std::string_view RESTART = "Restart";
inline constexpr std::string_view REVIVE_DECLINE = "ReviveDecline";
inline constexpr std::string_view CLOUDS_PASSED = "CloudsPassed";
// The suffix tells the parameter's type and is not part of its text.
inline constexpr std::string_view STORY_TYPE_INT = "StoryType";
inline constexpr std::string_view STORY_ENDED = "StoryEnded";
inline constexpr std::string_view IS_DISTANCE_LEVEL = "IsDistanceLevel";
inline constexpr std::string_view WIN_SCENE_COMPLETE = "WinSceneComplete";
inline constexpr std::string_view LEVEL_COMPLETE = "LevelComplete";
inline constexpr std::string_view WEAK_SWIPE = "WeakSwipe";
inline constexpr std::string_view REWARD = "Reward";
inline constexpr std::string_view SAVED_BY_SHIELD = "SavedByShield";

}  // namespace StageLevelStateMachineParameters
