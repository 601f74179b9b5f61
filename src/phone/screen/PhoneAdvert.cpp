/*
 * Draws a full-screen poster and decides when it may be left. Its age, which grows only while it
 * is the front window, drives the bobbing picture, the countdown, the progress bar and the moment
 * at which leaving becomes possible. Skipping, closing, Escape and the end of a video all lead to
 * End.
 */
#include "phone/screen/PhoneAdvert.h"

#include <algorithm>

#include "phone/screen/PhoneColors.h"

namespace {

constexpr float VideoSeconds = 3;
constexpr float SecondsBeforeClose = 1;

constexpr Rect StatusArea{48, 1760, 340, 104};
constexpr Rect LeaveArea{792, 1760, 240, 104};
constexpr Rect TitleArea{60, 1470, 960, 200};
constexpr Rect PictureArea{110, 600, 860, 860};
constexpr Rect SloganArea{180, 400, 720, 190};
constexpr Rect ClickArea{290, 230, 500, 130};
constexpr Rect FootnoteArea{60, 70, 960, 100};
// The video's progress runs in a track of its own between the top row and the title, so that it reads as a bar and not
// as a strip left over at the screen's edge.
constexpr Rect ProgressTrack{48, 1712, 984, 16};

constexpr const char* Footnote = "A made-up advert from the stand-in phone.\nNothing leaves this computer.";

}  // namespace

void PhoneAdvert::Paint(Painter& painter) const {
    painter.Fill(WholeScreen, poster.top, poster.bottom, 0);
    painter.Text(poster.title, TitleArea, {.size = 136, .font = Font::Title});
    Rect picture = PictureArea;
    picture.y += 16 * std::sin(age * 3);
    painter.Picture(*poster.picture, picture);
    painter.Text(poster.slogan, SloganArea, {.size = 64, .font = Font::Title});
    painter.Text(Footnote, FootnoteArea, {34, PhoneColors::Paper.WithAlpha(0.85f)});

    painter.Fill(StatusArea, PhoneColors::Ink.WithAlpha(0.2f), StatusArea.height / 2);
    painter.Text(Status(), StatusArea, {.size = 44});
    if (kind == Kind::Video) {
        const float radius = ProgressTrack.height / 2;
        painter.Fill(ProgressTrack, PhoneColors::Ink.WithAlpha(0.2f), radius);
        // Never narrower than its own rounded ends.
        Rect done = ProgressTrack;
        // At an age of 1.5 seconds the bar is 984 * 0.5 = 492 wide; at 0 it is 16, the track's
        // height.
        done.width = std::max(ProgressTrack.height, ProgressTrack.width * Clamp01(age / VideoSeconds));
        painter.Fill(done, PhoneColors::Paper, radius);
    }
}

std::vector<PhoneButton> PhoneAdvert::Buttons() {
    std::vector<PhoneButton> buttons{{"Tell me more", ClickArea, PhoneButton::Look::Quiet, onClick}};
    // The list is built anew on each call, so an interstitial's Close button turns up by itself
    // once its age reaches one second.
    if (CanLeave())
        buttons.push_back(
            {kind == Kind::Video ? "Skip" : "Close", LeaveArea, PhoneButton::Look::Glass, [this] { End(false); }});
    return buttons;
}

std::vector<std::string> PhoneAdvert::Texts() const {
    return {Status(), poster.title, poster.slogan, Footnote};
}

void PhoneAdvert::OnEscape() {
    if (CanLeave()) End(false);
}

void PhoneAdvert::OnUpdate() {
    if (kind == Kind::Video && age >= VideoSeconds) End(true);
}

bool PhoneAdvert::CanLeave() const {
    return kind == Kind::Video || age >= SecondsBeforeClose;
}

std::string PhoneAdvert::Status() const {
    // Rounding up makes the count run 3, 2, 1: at an age of 2.1 seconds it still says 1.
    return kind == Kind::Video ? fmt::format("Reward in {}", CeilToInt(VideoSeconds - age)) : "Advert";
}

void PhoneAdvert::End(bool isWatched) {
    // Closing comes first, so that the callback already finds the window beneath in front and can
    // open another on top.
    Close();
    std::exchange(onEnd, {})(isWatched);
}
