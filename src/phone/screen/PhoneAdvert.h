#pragma once

#include "phone/screen/PhoneWindow.h"
#include "phone/screen/Poster.h"

/// A poster that fills the screen.
class PhoneAdvert final : public PhoneWindow {
public:
    enum class Kind {
        Video,         ///< Ends by itself after a countdown, unless it is skipped.
        Interstitial,  ///< Stays until it is closed, which takes a moment to become possible.
    };

    /// `onEnd` runs exactly once, and hears whether a video was watched to its end.
    PhoneAdvert(Kind kind, Poster poster, Callback<> onClick, Callback<bool> onEnd)
        : kind(kind), poster(std::move(poster)), onClick(std::move(onClick)), onEnd(std::move(onEnd)) {}

    void Paint(Painter& painter) const override;
    std::vector<PhoneButton> Buttons() override;
    std::vector<std::string> Texts() const override;
    void OnEscape() override;

private:
    void OnUpdate() override;
    bool CanLeave() const;
    std::string Status() const;
    void End(bool isWatched);

    Kind kind;
    Poster poster;
    Callback<> onClick;
    Callback<bool> onEnd;
};
