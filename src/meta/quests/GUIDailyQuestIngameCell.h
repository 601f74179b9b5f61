#pragma once

#include "engine/scene/Scene.h"

class DailyQuest;
class vx2dSprite;
class vx2dTextMesh;

/// The HUD's notice of a quest won in flight.
class GUIDailyQuestIngameCell final : public Component {
public:
    DailyQuest* CachedQuest() const { return cachedQuest.Get(); }
    void SetCachedQuest(DailyQuest* quest);
    /// Shows that quest, not yet ticked off.
    void Initialize();
    /// Ticks it off.
    void ChangeQuestIcon();
    Transform& FxTransform() const;

private:
    Ref<vx2dTextMesh> descriptionLabel;
    Ref<vx2dSprite> cellIcon;
    std::string completeCellIconName;
    std::string cellIconName;

    Ref<DailyQuest> cachedQuest;

    COMPONENT(GUIDailyQuestIngameCell, Component, descriptionLabel, cellIcon, completeCellIconName, cellIconName)
};
