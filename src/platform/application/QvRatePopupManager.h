#pragma once

/// The system's own prompt to rate the game, which this platform does not have.
struct QvRatePopupManager final {
    static bool IsAvalaiblePopUp() { return false; }
    static void ShowPopUp() {}
};
