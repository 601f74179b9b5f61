#pragma once

/// The ranks of the flight's requests to GameManager::ChangeTimeScale. An unforced request is dropped while a higher
/// one is in force, and a rank stays in force after its ramp has ended.
namespace TimePriority {

inline constexpr int Lowest = 0;
inline constexpr int AbilityLock = 1;
inline constexpr int Swipe = 2;
/// No swipe sets time going again while a lesson holds it.
inline constexpr int Lesson = 4;

}  // namespace TimePriority
