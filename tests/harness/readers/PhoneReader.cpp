/*
 * Adds the buttons and texts of the simulated phone's own screen to the contents, and nothing
 * while there is no current phone.
 */
#include "harness/ScreenContents.h"
#include "phone/Phone.h"

namespace {

const Registered<ScreenReader> phone({[](ScreenContents& contents) {
    if (!Phone::Current()) return;
    const PhoneScreen& screen = Phone::Current()->GetScreen();
    for (const PhoneButton& button : screen.Buttons())
        contents.controls.push_back({button.label, button.label, button.area.Center(), true});
    std::ranges::copy(screen.Texts(), std::back_inserter(contents.texts));
}});

}  // namespace
