/*
 * Recounts at every reaching, its own included; IsReached then stops it from paying twice.
 */
#include "meta/achievements/kinds/OpenNAchievementsAchievement.h"

#include "meta/achievements/MicroAchievementManager.h"

REGISTER(OpenNAchievementsAchievement)

void OpenNAchievementsAchievement::OnEnable() {
    Listen(OnReaching, [this] {
        if (!IsReached() && MicroAchievementManager::Instance()->ReachedCount() >= RequiredValue()) ReachAchievement();
    });
}
