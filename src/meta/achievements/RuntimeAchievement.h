#pragma once

#include "engine/scene/Scene.h"

class GUILayoutCell;
class MicroAchievement;
class vx2dBaseSprite;
class vx2dTextMesh;

/// The toast that announces an achievement over the HUD: its icon and its reward.
class RuntimeAchievement final : public Component {
public:
    void Initialize(const MicroAchievement& achievement);

private:
    Ref<vx2dBaseSprite> iconSprite;
    Ref<vx2dTextMesh> rewardText;
    Ref<GUILayoutCell> textCell;

    COMPONENT(RuntimeAchievement, Component, iconSprite, rewardText, textCell)
};
