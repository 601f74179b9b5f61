#pragma once

#include "meta/leaderboard/GUIPlayerGameCenterCell.h"

/// The row of the player at this device.
class GUIUserGameCenterCell final : public GUIPlayerGameCenterCell {
public:
    /// The code is taken as it is, so it must be in capitals.
    void SetCountry(std::string_view countryCode) { ShowFlag(countryCode); }

private:
    COMPONENT(GUIUserGameCenterCell, GUIPlayerGameCenterCell)
};
