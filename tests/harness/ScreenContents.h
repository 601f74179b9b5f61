#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "harness/Registered.h"

/// What a player could read and press right now, gathered from every `ScreenReader`.
struct ScreenContents {
    struct Control {
        std::string name;
        std::string label;       ///< The text on it, if any.
        Vector2 position;        ///< A point, in virtual pixels, at which a touch lands on it.
        bool isOverlay = false;  ///< One of the phone's own. The game's are left out where the phone covers them.
    };

    static ScreenContents Read();

    /// By name, or else by label; the phone's before the game's.
    const Control* FindControl(std::string_view nameOrLabel) const;
    /// Whether any text or label contains this.
    bool Shows(std::string_view text) const;
    std::string Describe() const;

    std::vector<Control> controls;
    std::vector<std::string> texts;
};

/// Adds the visible texts and reachable controls of one kind of user interface.
struct ScreenReader {
    void (*read)(ScreenContents&);
};
