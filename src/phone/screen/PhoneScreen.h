#pragma once

#include "engine/input/InputOverlay.h"
#include "phone/screen/PhoneWindow.h"

/// All that the phone shows over the game, from the bottom up: the banner, modal windows, a toast. Only the topmost
/// window takes input and gets older.
class PhoneScreen final : public InputOverlay {
public:
    static inline Event<const std::string&> OnToast;

    /// Modal, until it closes itself.
    void Open(std::shared_ptr<PhoneWindow> window) { windows.push_back(std::move(window)); }
    /// Null for none. It takes only the touches on its buttons.
    void SetBanner(std::shared_ptr<PhoneWindow> window) { banner = std::move(window); }
    /// Takes the place of the one before.
    void ShowToast(std::string text);

    void Update(float realDeltaTime);
    void Paint(Painter& painter) const;
    /// Those that can be pressed now.
    std::vector<PhoneButton> Buttons() const;
    std::vector<std::string> Texts() const;

    bool IsModal() const override;
    bool Covers(Vector2 position) const override { return ButtonAt(position).has_value(); }
    void OnTouch(const Touch& touch) override;
    void OnKeyPress(Key key) override;

private:
    /// The topmost open window, or else the banner, or null.
    PhoneWindow* Front() const;
    std::optional<PhoneButton> ButtonAt(Vector2 position) const;
    void PaintWindow(Painter& painter, PhoneWindow& window) const;
    void PaintToast(Painter& painter) const;

    std::shared_ptr<PhoneWindow> banner;
    std::vector<std::shared_ptr<PhoneWindow>> windows;
    std::optional<std::string> pressedLabel;  ///< Of the button on which the current touch began.
    std::string toast;
    float toastTimeLeft = 0;
};
