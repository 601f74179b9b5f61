#pragma once

#include "phone/screen/PhoneWindow.h"
#include "phone/screen/Poster.h"

/// A poster as a strip along the bottom of the screen, within the room that the HUD leaves for it.
class PhoneBanner final : public PhoneWindow {
public:
    PhoneBanner(Poster initialPoster, Callback<> initialOnClick)
        : poster(std::move(initialPoster)), onClick(std::move(initialOnClick)) {}

    void Paint(Painter& painter) const override;
    std::vector<PhoneButton> Buttons() override;
    std::vector<std::string> Texts() const override { return {poster.title, poster.slogan}; }

private:
    Poster poster;
    Callback<> onClick;
};
