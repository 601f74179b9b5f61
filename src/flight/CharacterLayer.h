#pragma once

/// The sorting layer of the bear and the penguin, and its orders from back to front. A lesson puts the camera's fade
/// among them, so that only the characters stay lit.
namespace CharacterLayer {

inline constexpr auto Name = "Character";

inline constexpr int FlingLessonFade = -1;
/// Both characters, from the throw on.
inline constexpr int Usual = 0;
inline constexpr int ThrowLessonFade = 25;
inline constexpr int HoldingBear = 28;
inline constexpr int HeldPenguin = 31;

}  // namespace CharacterLayer
