/*
 * Makes a live copy of each template at game start, then finds, counts and reaches achievements
 * through those copies. Until then the list is empty, and lookups give null.
 */
#include "meta/achievements/MicroAchievementManager.h"

#include "frame/app/GameManager.h"

REGISTER(MicroAchievementManager)

int MicroAchievementManager::ReachedCount() const {
    // IsReached reads the stored level, so achievements reached in earlier sessions count too.
    return static_cast<int>(
        std::ranges::count_if(achieventList, [](const auto& achievement) { return achievement->IsReached(); }));
}

MicroAchievement* MicroAchievementManager::GetAchievement(MicroAchievementType type) const {
    // If two share a type, the first in template order is found.
    const auto found =
        std::ranges::find(achieventList, type, [](const auto& achievement) { return achievement->Type(); });
    return found == achieventList.end() ? nullptr : found->Get();
}

void MicroAchievementManager::RegisterAchievement(MicroAchievementType type) {
    if (MicroAchievement* achievement = GetAchievement(type)) {
        achievement->ReachAchievement();
    } else {
        // An unknown type changes nothing and is only logged.
        Log::Warning("achievement not found!");
    }
}

void MicroAchievementManager::OnEnable() {
    Listen(GameManager::OnGameStart, &MicroAchievementManager::GameManager_OnGameStart);
}

void MicroAchievementManager::GameManager_OnGameStart() {
    for (const auto& original : achievements) achieventList.emplace_back(&Instantiate(*original, &GetTransform()));
}
