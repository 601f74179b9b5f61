#pragma once

#include <span>
#include <string>

#include "engine/render/Painter.h"

/// Immediate-mode controls for developers, called from Component::OnGUI each frame in which they should show.
/// Rectangles are in virtual pixels from the top left, with y down.
class DebugGui final {
public:
    struct Control {
        enum class Kind { Label, Box, Button, HeldButton };

        Kind kind;
        std::string text;
        TextStyle style;
        Rect area;  ///< On the screen, from the bottom left.
        Rect clip;
    };

    static inline TextStyle labelStyle{28, Color::White(), TextAnchor::UpperLeft, Font::Title};
    static inline TextStyle buttonStyle{24};

    static void Label(const Rect& area, std::string text, const TextStyle& style = labelStyle);
    static void Box(const Rect& area, std::string text = {});
    /// True in the frame in which a press that began on it is released on it.
    static bool Button(const Rect& area, std::string text);

    /// Until EndScrollView, controls are placed in `content` and seen through `area`, which the wheel and dragging
    /// scroll. Returns the scroll position to hand in next frame. Scroll views do not nest.
    static Vector2 BeginScrollView(const Rect& area, Vector2 scrollPosition, const Rect& content);
    static void EndScrollView();

    /// Those of the latest OnGUI pass.
    static std::span<const Control> Controls();
    /// The finger is on a button, so the game should leave it alone.
    static bool IsHoldingControl();
    static void Paint(Painter& painter);
};
