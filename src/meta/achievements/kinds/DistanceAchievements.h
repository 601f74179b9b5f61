#pragma once

#include "meta/achievements/AchievementBase.h"

/// The kinds for distances flown. Stages measure no distance, so these have no rule of their own: only
/// MicroAchievementManager::RegisterAchievement reaches one, and none is shipped.

class FlyNMetersAtAllAchievement final : public AchievementBase {
    COMPONENT(FlyNMetersAtAllAchievement, AchievementBase)
};

class FlyNMetersInGameAchievement final : public AchievementBase {
    COMPONENT(FlyNMetersInGameAchievement, AchievementBase)
};

class FlyNMEtersWithoutCollideAchievement final : public AchievementBase {
    COMPONENT(FlyNMEtersWithoutCollideAchievement, AchievementBase)
};
