#pragma once

/// Registers the game with the framework's managers that lead it or follow it, which know it only through what is
/// registered: the GameManager's director and the music's cues. Before the first scene loads; what it registers lasts
/// as long as the program.
void WireGame();
