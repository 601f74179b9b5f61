/*
 * Draws the rows and labels of the test pages, turning shares of the screen into pixels so that a
 * page keeps its proportions on any display.
 */
#include "platform/testing/SdkTestScreen.h"

#include "engine/host/Screen.h"
#include "engine/host/Secret.h"
#include "engine/render/DebugGui.h"

namespace {

// On a 1000 by 2000 screen, top 0.5 and width 0.8 give x 100, y 1000, 800 wide and 120 high. Tops
// must differ by at least 0.06, or rows overlap.
Rect RowArea(float top, float width) {
    return {0.1f * Screen::Width, top * Screen::Height, width * Screen::Width, 0.06f * Screen::Height};
}

}  // namespace

bool SdkTestScreen::Row(float top, const std::string& caption) {
    // The style is shared, so the size is set again before each button; a height of 1010 gives
    // 35.35, cut to 35.
    DebugGui::buttonStyle.size = std::trunc(Screen::Height * 0.035f);
    return DebugGui::Button(RowArea(top, 0.8f), caption);
}

void SdkTestScreen::KeyRow(float top, const std::string& caption, const std::string& key) {
    Row(top, caption + MaskedSecret(key));
}

void SdkTestScreen::Label(float top, const std::string& text) {
    DebugGui::Label(RowArea(top, 0.4f), text, {30, Color::Hex(0xffeb04), TextAnchor::UpperLeft, Font::Title});
}
