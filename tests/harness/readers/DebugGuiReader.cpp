/*
 * Adds the debug GUI's controls to the screen contents, buttons as things to touch and the rest as
 * texts.
 */
#include "engine/core/Text.h"
#include "engine/render/DebugGui.h"
#include "harness/ScreenContents.h"

namespace {

const Registered<ScreenReader> debugGui({[](ScreenContents& contents) {
    using enum DebugGui::Control::Kind;
    for (const DebugGui::Control& control : DebugGui::Controls()) {
        // The centre is also the touch position, so a control whose centre is clipped away is left
        // out.
        if (!control.clip.Contains(control.area.Center())) continue;
        if (control.kind == Button || control.kind == HeldButton) {
            contents.controls.push_back({std::string(Trimmed(control.text)), control.text, control.area.Center()});
        } else {
            contents.texts.push_back(control.text);
        }
    }
}});

}  // namespace
