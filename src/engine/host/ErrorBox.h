#pragma once

#include <string_view>

/// Tells the player why the game has to end, in a box of its own: started from the desktop, the game has no terminal
/// that anyone reads. Waits until the box is closed. Does nothing where no display can show one.
void ShowErrorBox(std::string_view message);
/// The same for trouble that the game can play on through, but that the player has to know of.
void ShowWarningBox(std::string_view message);
