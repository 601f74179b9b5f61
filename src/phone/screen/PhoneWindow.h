#pragma once

#include "engine/core/Callback.h"
#include "engine/host/Screen.h"
#include "engine/render/Painter.h"

struct PhoneButton {
    enum class Look {
        Strong,     ///< The main action of a dialog.
        Quiet,      ///< Its others.
        Glass,      ///< Over a poster.
        Invisible,  ///< The window draws it.
    };

    std::string label;
    Rect area;
    Look look = Look::Quiet;
    Callback<> onClick;
};

/// Something that the phone shows over the game. It lives on real time, whatever the game is doing.
class PhoneWindow {
public:
    static constexpr Rect WholeScreen{0, 0, Screen::Width, Screen::Height};

    virtual ~PhoneWindow() = default;

    /// All but the buttons, which the screen draws on top.
    virtual void Paint(Painter& painter) const = 0;
    virtual std::vector<PhoneButton> Buttons() = 0;
    /// What can be read on it, apart from the buttons.
    virtual std::vector<std::string> Texts() const = 0;
    virtual void OnEscape() {}
    /// The share of its opacity that it has reached since it opened.
    virtual float Opacity() const { return 1; }

    void Update(float realDeltaTime) {
        age += realDeltaTime;
        OnUpdate();
    }
    void Close() { isClosed = true; }
    bool IsClosed() const { return isClosed; }

protected:
    virtual void OnUpdate() {}

    float age = 0;  ///< Seconds.

private:
    bool isClosed = false;
};
