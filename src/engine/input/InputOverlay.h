#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

/// Something in front of the game that gets input before it: the phone's dialogs, adverts and banner. A touch belongs,
/// from press to release, to whichever of the two it began on.
class InputOverlay {
public:
    /// While true the overlay takes all input, and a touch that the game holds is cancelled.
    virtual bool IsModal() const = 0;
    /// Whether a touch that begins here is the overlay's even though it is not modal.
    virtual bool Covers(Vector2 position) const = 0;

    virtual void OnTouch(const Touch& touch) = 0;
    /// Only while modal.
    virtual void OnKeyPress(Key key) = 0;

protected:
    ~InputOverlay() = default;
};
