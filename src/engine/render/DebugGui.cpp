/*
 * Collects the controls of each frame in one shared list, which Paint draws and the next press is
 * tested against. Every control goes through Place, which starts a new list at the first control
 * of a frame and converts to screen coordinates. A press remembers the button it landed on, and
 * Button compares itself with that until the release. The origin and clip set by BeginScrollView
 * hold for all controls up to EndScrollView.
 */
#include "engine/render/DebugGui.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace {

using Kind = DebugGui::Control::Kind;

constexpr Rect WholeScreen{0, 0, Screen::Width, Screen::Height};
constexpr float DragThreshold = 20;
constexpr float WheelSpeed = 1000;

struct Press {
    Vector2 start{-1};
    std::optional<Rect> button;  ///< Buttons may overlap, and only the one that is seen takes the press.
    bool hasScrolled = false;
};

std::vector<DebugGui::Control> controls;
int frameOfControls = 0;
Press press;
Vector2 origin(0);
Rect clip = WholeScreen;

std::optional<Rect> TopButtonAt(Vector2 point) {
    // Searched from the back, as later controls are painted over earlier buttons.
    const auto top = std::find_if(controls.rbegin(), controls.rend(), [&](const DebugGui::Control& control) {
        return control.kind == Kind::Button && control.area.Contains(point) && control.clip.Contains(point);
    });
    return top == controls.rend() ? std::nullopt : std::optional(top->area);
}

/// Every control begins with this, so the first of a frame also clears away the last frame's.
Rect Place(const Rect& area) {
    if (std::exchange(frameOfControls, Time::FrameCount()) != Time::FrameCount()) {
        // Must come before the clear: the finger aimed at the buttons of the previous list. A new
        // press also resets hasScrolled.
        if (Input::WasPointerPressed()) press = {Input::PointerPosition(), TopButtonAt(Input::PointerPosition())};
        controls.clear();
        // A scroll view left open must not shift or clip the next frame.
        DebugGui::EndScrollView();
    }
    // Flips y: if the screen were 1000 high, a control at y 100 with height 50 would have its
    // bottom edge at 850.
    return {origin.x + area.x, WholeScreen.height - origin.y - area.y - area.height, area.width, area.height};
}

}  // namespace

void DebugGui::Label(const Rect& area, std::string text, const TextStyle& style) {
    // Braces evaluate from left to right, so Place can reset `clip` for a new frame before it is
    // read.
    controls.push_back({Kind::Label, std::move(text), style, Place(area), clip});
}

void DebugGui::Box(const Rect& area, std::string text) {
    TextStyle style = buttonStyle;
    style.anchor = TextAnchor::UpperCenter;
    controls.push_back({Kind::Box, std::move(text), style, Place(area), clip});
}

bool DebugGui::Button(const Rect& area, std::string text) {
    const Rect onScreen = Place(area);
    const Vector2 finger = Input::PointerPosition();
    // A button is recognised by its rectangle alone, so one that moves during a press loses it, as
    // does one whose view was scrolled.
    const bool isAimedAt =
        !press.hasScrolled && press.button == onScreen && onScreen.Contains(finger) && clip.Contains(finger);
    const Kind kind = isAimedAt && Input::IsPointerHeld() ? Kind::HeldButton : Kind::Button;
    controls.push_back({kind, std::move(text), buttonStyle, onScreen, clip});
    return isAimedAt && Input::WasPointerReleased();
}

Vector2 DebugGui::BeginScrollView(const Rect& area, Vector2 scrollPosition, const Rect& content) {
    Box(area);
    clip = Place(area);
    if (clip.Contains(Input::PointerPosition())) scrollPosition.y -= Input::Wheel() * WheelSpeed;
    for (const Touch& touch : Input::Touches()) {
        if (!clip.Contains(press.start)) continue;
        // Past the threshold the press stays a scroll until the next one begins, even if the
        // finger comes back, and no button fires on its release.
        if (glm::distance(touch.position, press.start) > DragThreshold) press.hasScrolled = true;
        // The scroll position counts down the content, so dragging up or to the left moves further
        // into it.
        if (press.hasScrolled) scrollPosition += touch.deltaPosition * Vector2(-1, 1);
    }
    // Content smaller than the view has no room to scroll: 300 in 500 gives a limit of 0, not
    // -200.
    scrollPosition = glm::clamp(scrollPosition, Vector2(0), glm::max(content.Size() - area.Size(), Vector2(0)));
    // Puts the scrolled-to point of the content at the corner of the view: with the view at y 100
    // and a scroll of 40, a control at y 40 lands at 100.
    origin = area.Min() - content.Min() - scrollPosition;
    return scrollPosition;
}

void DebugGui::EndScrollView() {
    origin = Vector2(0);
    clip = WholeScreen;
}

std::span<const DebugGui::Control> DebugGui::Controls() {
    // Drawing comes before OnGUI, and so shows the controls of the frame before.
    if (frameOfControls < Time::FrameCount() - 1) controls.clear();
    return controls;
}

bool DebugGui::IsHoldingControl() {
    return std::ranges::any_of(Controls(), [](const Control& control) {
        const Vector2 finger = Input::PointerPosition();
        // In the frame of the press the list may still hold the button as not held, so the press
        // is tested here as well.
        const bool isPressed =
            Input::WasPointerPressed() && control.area.Contains(finger) && control.clip.Contains(finger);
        return control.kind == Kind::HeldButton || (control.kind == Kind::Button && isPressed);
    });
}

void DebugGui::Paint(Painter& painter) {
    constexpr float Gap = 2, CornerRadius = 12;
    // Everyone draws without regard to the others, so labels go last: no button may bury a read-out.
    std::vector<Control> inOrder(Controls().begin(), Controls().end());
    std::stable_partition(inOrder.begin(), inOrder.end(),
                          [](const Control& control) { return control.kind != Kind::Label; });
    for (const Control& control : inOrder) {
        const Rect face = Rect::Around(control.area.Center(), control.area.Size() - 2 * Gap);
        painter.Clip(control.clip);
        switch (control.kind) {
            case Kind::Label: break;
            case Kind::Box: painter.Fill(face, Color::Hex(0x1a2340, 0.6f), CornerRadius); break;
            case Kind::Button: painter.Fill(face, Color::Hex(0x35507c, 0.9f), CornerRadius); break;
            case Kind::HeldButton: painter.Fill(face, Color::Hex(0x3d9be9), CornerRadius); break;
        }
        painter.Text(control.text, face, control.style);
    }
    painter.Unclip();
}
