/*
 * Draws a poster as a strip at the foot of the screen and makes the whole strip one button.
 */
#include "phone/screen/PhoneBanner.h"

#include "phone/screen/PhoneColors.h"

namespace {

constexpr Rect Strip{0, 0, Screen::Width, 140};
constexpr Rect PictureArea{28, 4, 128, 128};
constexpr Rect TitleArea{180, 62, 640, 66};
constexpr Rect SloganArea{180, 14, 880, 50};
constexpr Rect TagArea{846, 76, 210, 44};
constexpr float EdgeHeight = 4;

}  // namespace

void PhoneBanner::Paint(Painter& painter) const {
    // The gradient starts halfway between the poster's two colors, so the strip looks like the
    // lower half of the full-screen version.
    painter.Fill(Strip, Lerp(poster.top, poster.bottom, 0.5f), poster.bottom, 0);
    // Since y grows upwards, this dark line from 136 to 140 is the strip's upper rim.
    painter.Fill({0, Strip.height - EdgeHeight, Strip.width, EdgeHeight}, PhoneColors::Ink.WithAlpha(0.35f));
    painter.Picture(*poster.picture, PictureArea);
    painter.Text(poster.title, TitleArea, {.size = 54, .anchor = TextAnchor::MiddleLeft, .font = Font::Title});
    painter.Text(poster.slogan, SloganArea, {.size = 36, .anchor = TextAnchor::MiddleLeft});
    painter.Fill(TagArea, PhoneColors::Ink.WithAlpha(0.3f), TagArea.height / 2);
    painter.Text("Made-up ad", TagArea, {.size = 30});
}

std::vector<PhoneButton> PhoneBanner::Buttons() {
    // Being invisible only stops the screen from painting the button; it still takes touches.
    return {{"Banner", Strip, PhoneButton::Look::Invisible, onClick}};
}
