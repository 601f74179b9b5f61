#pragma once

#include "engine/scene/Scene.h"

class DailyQuest;

/// The HUD's notice of a quest won in flight.
class GUIDailyQuestIngameCell final : public Component {
public:
    DailyQuest* CachedQuest() const;
    void SetCachedQuest(DailyQuest* quest);
    void Initialize();
    void ChangeQuestIcon();
    Transform& FxTransform() const;
};
