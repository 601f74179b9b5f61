#pragma once

#include "meta/leaderboard/GUILeaderboardGameCenterBaseCell.h"

class vx2dSprite;
struct LeaderboardInfo;

/// A player's row: flag, name and distance.
class GUIPlayerGameCenterCell : public GUILeaderboardGameCenterBaseCell {
public:
    void SetScore(float value) override;
    void SetScore(const LeaderboardInfo& info);
    void SetName(const std::string& name);
    void MakeEmpty();

protected:
    /// A code without a flag gets the unknown one.
    void ShowFlag(std::string_view countryCode);

private:
    Ref<vx2dTextMesh> ownerTextMesh;
    Ref<vx2dTextMesh> valueTextMesh;
    Ref<vx2dSprite> countrySprite;  ///< Optional.

    COMPONENT(GUIPlayerGameCenterCell, GUILeaderboardGameCenterBaseCell, ownerTextMesh, valueTextMesh, countrySprite)
};
