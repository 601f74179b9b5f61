#pragma once

#include "gui/core/GUILayoutCell.h"

class vx2dTextMesh;

/// A row of a LeaderboardScrollView.
class GUILeaderboardGameCenterBaseCell : public GUILayoutCell {
public:
    /// Counted from 0, and shown from 1.
    int Rank() const { return rank; }
    void SetRank(int value);
    float Score() const { return score; }
    virtual void SetScore(float value) { score = value; }
    /// Its view is being destroyed.
    virtual void Shutdown() {}

protected:
    GUILeaderboardGameCenterBaseCell() = default;

    Ref<vx2dTextMesh> rankTextMesh;  ///< Optional.

private:
    int rank = 0;
    float score = 0;

    COMPONENT(GUILeaderboardGameCenterBaseCell, GUILayoutCell, rankTextMesh)
};
