#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

class InputOverlay;

/// What the player does, as of this frame. The mouse is the one finger, and the arrow keys tilt the phone.
/// A press, a move and a release always arrive in separate frames, so even the quickest flick is seen at its last
/// position while still pressed.
class Input final {
public:
    /// At most one. A touch is listed for the last time in the frame in which it ends or is cancelled.
    static std::span<const Touch> Touches();
    /// The same finger, seen as a button. A cancelled touch stops being held without being released.
    static bool WasPointerPressed();
    static bool IsPointerHeld();
    static bool WasPointerReleased();
    /// In virtual pixels from the bottom left; follows the mouse also while nothing is pressed.
    static Vector2 PointerPosition();
    /// Whether the last press came from a touch screen, where nothing hovers.
    static bool IsPointerAFinger();

    static bool WasPressed(Key key);
    static bool IsHeld(Key key);
    /// 0.1 a notch, positive away from the player.
    static float Wheel();
    /// Gravity as the phone feels it, in g: (0, -1, 0) upright, with x positive when tilted to the right.
    static Vector3 Acceleration();

    /// Null for none. The overlay must be taken off before it is destroyed.
    static void SetOverlay(InputOverlay* overlay);
    /// Whether a touch that began here would go to the overlay.
    static bool IsCovered(Vector2 position);

    // The window, or a test, feeds these; they take effect in the frames that follow.
    static void PressPointer(Vector2 position);
    static void MovePointer(Vector2 position);
    static void ReleasePointer();
    static void CancelPointer();
    static void SetPointerIsFinger(bool isFinger);
    static void SetKey(Key key, bool isDown);
    static void TurnWheel(float notches);

    /// Takes in what was fed. Called once, at the start of a frame.
    static void BeginFrame(float realDeltaTime);
    static void Reset();
};
