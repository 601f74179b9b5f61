/*
 * Stores a row's rank before writing its label, so Rank() also holds for rows without one.
 */
#include "meta/leaderboard/GUILeaderboardGameCenterBaseCell.h"

#include "engine/core/Text.h"
#include "gui/toolkit/vx2dTextMesh.h"

REGISTER(GUILeaderboardGameCenterBaseCell)

void GUILeaderboardGameCenterBaseCell::SetRank(int value) {
    rank = value;
    if (rankTextMesh) rankTextMesh->SetText(ToText(rank + 1));
}
