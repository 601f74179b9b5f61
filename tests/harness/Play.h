#pragma once

#include <string>

#include "harness/SimulatedGame.h"

/// The moves that several benchmarks and tests make.
namespace Play {

/// Launches as a returning player, and waits until the menu has come to rest.
void EnterMenu(SimulatedGame& game);
/// Replaces the level at once, without the curtain.
void BuildStage(const std::string& id);
/// From the menu, straight up.
void Throw(SimulatedGame& game);
/// From the menu to just below the finish, through whatever is in the way. Left alone, the penguin then wins.
void Climb(SimulatedGame& game);

}  // namespace Play
