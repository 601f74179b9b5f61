/*
 * Recounts the reached achievements whenever any is reached.
 */
#include "meta/achievements/kinds/OpenAllAchievementsAchievement.h"

#include "meta/achievements/MicroAchievementManager.h"

REGISTER(OpenAllAchievementsAchievement)

void OpenAllAchievementsAchievement::OnEnable() {
    Listen(OnReaching, [this] {
        const MicroAchievementManager& manager = *MicroAchievementManager::Instance();
        // The one subtracted is itself: of 20, the other 19 must be reached.
        if (!IsReached() && manager.ReachedCount() == std::ssize(manager.Achievements()) - 1) ReachAchievement();
    });
}
