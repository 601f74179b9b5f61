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
    PhoneAdvert(Kind initialKind, Poster initialPoster, Callback<> initialOnClick, Callback<bool> initialOnEnd)
        : kind(initialKind),
          poster(std::move(initialPoster)),
          onClick(std::move(initialOnClick)),
          onEnd(std::move(initialOnEnd)) {}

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
