#pragma once

#include <string_view>

/// Tells the player why the game has to end, in a box of its own: started from the desktop, the game has no terminal
/// that anyone reads. Waits until the box is closed. Does nothing where no display can show one.
void ShowErrorBox(std::string_view message, int exitStatus);
/// The same for trouble that the game can play on through, but that the player has to know of.
void ShowWarningBox(std::string_view message, int exitStatus);

/// Call from the handler of SIGTERM or SIGINT: while a box waits, nothing else runs to hear that the game was asked to
/// end (nor would a logout wait for the player), so the game ends at once with the exit status that its box was shown
/// with. Does nothing while no box is up. Safe in a signal handler.
void EndIfBoxIsUp();
