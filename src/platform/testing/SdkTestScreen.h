#pragma once

#include "engine/scene/Scene.h"

/// The base of a developer's screen for trying out one SDK (`--sdk-test NAME`): rows of buttons, each placed by its top
/// as a share of the screen's height. They all use the same area, so only one is open at a time.
class SdkTestScreen : public Component {
protected:
    /// True when it has been pressed. A row that only shows something ignores that.
    static bool Row(float top, const std::string& caption);
    static void FlagRow(float top, const std::string& caption, bool flag) {
        Row(top, caption + (flag ? "TRUE" : "FALSE"));
    }
    /// Shows only the end of the key.
    static void KeyRow(float top, const std::string& caption, const std::string& key);
    static void Label(float top, const std::string& text);
};
