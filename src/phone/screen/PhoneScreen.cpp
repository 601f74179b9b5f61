/*
 * Keeps the phone's windows in a stack above an optional banner, with a toast over everything.
 * Time, touches and keys go to what Front finds: the last opened window that is not closed, or
 * else the banner. Closing a window only marks it, and Update is where marked windows leave the
 * list. Buttons are asked for afresh whenever they are painted or hit, so a press is remembered by
 * label and not by object.
 */
#include "phone/screen/PhoneScreen.h"

#include "phone/screen/PhoneColors.h"

namespace {

constexpr float ToastSeconds = 2;
constexpr float ToastFadeSeconds = 0.2f;
constexpr float ToastTextWidth = 820;
// At the foot of the screen, over the banner: any higher, it would cover the buttons, links and dialogs that raised it,
// down to the links under the club's small print.
constexpr float ToastBottom = 56;
constexpr float ButtonTextSize = 48;

void PaintButton(Painter& painter, const PhoneButton& button, bool isPressed, float opacity) {
    using enum PhoneButton::Look;
    if (button.look == Invisible) return;

    Color fill = button.look == Strong  ? PhoneColors::Accent
                 : button.look == Quiet ? PhoneColors::Tint
                                        : PhoneColors::Ink.WithAlpha(0.55f);
    if (isPressed) fill = Lerp(fill, PhoneColors::Ink, 0.2f);
    const Color text = button.look == Quiet ? PhoneColors::Text : PhoneColors::Paper;
    // The look's own transparency is multiplied by the window's, so a glass button at half opacity
    // is filled at 0.55 * 0.5.
    painter.Fill(button.area, fill.WithAlpha(fill.a * opacity), button.area.height / 2);
    painter.Text(button.label, button.area, {ButtonTextSize, text.WithAlpha(opacity)});
}

}  // namespace

void PhoneScreen::ShowToast(std::string text) {
    toast = std::move(text);
    // A new toast always gets its full two seconds, however long the last one had left.
    toastTimeLeft = ToastSeconds;
    OnToast(toast);
}

void PhoneScreen::Update(float realDeltaTime) {
    toastTimeLeft = std::max(0.0f, toastTimeLeft - realDeltaTime);
    if (PhoneWindow* front = Front()) front->Update(realDeltaTime);
    // Erasing comes after the front window's update, which may close that window and run its
    // callbacks; until here it has to stay alive.
    std::erase_if(windows, std::mem_fn(&PhoneWindow::IsClosed));
}

void PhoneScreen::Paint(Painter& painter) const {
    if (banner) PaintWindow(painter, *banner);
    for (const auto& window : windows) {
        // A window closed by a touch stays in the list until the next Update and must not be
        // painted meanwhile.
        if (!window->IsClosed()) PaintWindow(painter, *window);
    }
    if (toastTimeLeft > 0) PaintToast(painter);
}

std::vector<PhoneButton> PhoneScreen::Buttons() const {
    PhoneWindow* front = Front();
    return front ? front->Buttons() : std::vector<PhoneButton>();
}

std::vector<std::string> PhoneScreen::Texts() const {
    const PhoneWindow* front = Front();
    std::vector<std::string> texts = front ? front->Texts() : std::vector<std::string>();
    if (toastTimeLeft > 0) texts.push_back(toast);
    return texts;
}

bool PhoneScreen::IsModal() const {
    // With neither a window nor a banner both sides are null, which counts as not modal.
    return Front() != banner.get();
}

void PhoneScreen::OnTouch(const Touch& touch) {
    // The result is a copy of the button, so its callback stays valid even if running it changes
    // the windows or the banner.
    const std::optional<PhoneButton> button = ButtonAt(touch.position);
    if (touch.phase == TouchPhase::Began && button) pressedLabel = button->label;
    if (touch.IsDown()) return;
    // The label is cleared before the click runs, and also when the touch ends in some other way.
    // A click needs the touch to begin and end on the same label: sliding from "Cancel" to "Copy"
    // does nothing. Labels within one window should therefore differ.
    const std::optional<std::string> pressed = std::exchange(pressedLabel, std::nullopt);
    if (touch.phase == TouchPhase::Ended && button && button->label == pressed) button->onClick();
}

void PhoneScreen::OnKeyPress(Key key) {
    // Escape never reaches the banner, since IsModal is false while that is in front.
    if (key == Key::Escape && IsModal()) Front()->OnEscape();
}

PhoneWindow* PhoneScreen::Front() const {
    const auto open = std::find_if_not(windows.rbegin(), windows.rend(), std::mem_fn(&PhoneWindow::IsClosed));
    return open == windows.rend() ? banner.get() : open->get();
}

std::optional<PhoneButton> PhoneScreen::ButtonAt(Vector2 position) const {
    for (const PhoneButton& button : Buttons()) {
        if (button.area.Contains(position)) return button;
    }
    return std::nullopt;
}

void PhoneScreen::PaintWindow(Painter& painter, PhoneWindow& window) const {
    window.Paint(painter);
    for (const PhoneButton& button : window.Buttons()) {
        // Only the front window can show a press, as a window below may have a button with the
        // same label.
        PaintButton(painter, button, &window == Front() && button.label == pressedLabel, window.Opacity());
    }
}

void PhoneScreen::PaintToast(Painter& painter) const {
    // The toast is solid until its last 0.2 seconds; with 0.1 left its opacity is 0.5.
    const float opacity = Clamp01(toastTimeLeft / ToastFadeSeconds);
    const TextStyle style{40, PhoneColors::Paper.WithAlpha(opacity)};
    const Vector2 size = Painter::Measure(toast, style, ToastTextWidth);
    const Vector2 center(Screen::Width / 2, ToastBottom + size.y / 2);
    // The bubble reaches 28 beyond the text above and below, so its lower edge is at 56 - 28 = 28.
    painter.Fill(Rect::Around(center, size + Vector2(96, 56)), PhoneColors::Ink.WithAlpha(opacity), 44);
    painter.Text(toast, Rect::Around(center, {ToastTextWidth, size.y}), style);
}
