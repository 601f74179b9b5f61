/*
 * Keeps two lists of backgrounds apart: templates, which are searched and copied, and live copies,
 * which are moved, looked up by type and destroyed. A copy enters the live list when it is made
 * and leaves it when the whole list is torn down. The start location follows the same path from
 * template to copy, but there is one at a time, and it is replaced rather than collected.
 */
#include "levels/backgrounds/BackgroundManager.h"

#include "frame/app/CustomDebug.h"
#include "levels/LevelsManager.h"
#include "levels/backgrounds/Background.h"
#include "levels/start/StartLocation.h"

REGISTER(BackgroundManager)

namespace {

// Empty slots are skipped, and of several with the same type the first in the list wins.
Background* FirstOfType(const std::vector<Ref<Background>>& backgrounds, BackgroundType type) {
    for (const Ref<Background>& background : backgrounds) {
        if (background && background->GetBackgroundType() == type) return background.Get();
    }
    return nullptr;
}

}  // namespace

Background* BackgroundManager::CreateBackground(BackgroundType backgroundType, Transform* parentTransform) {
    const Background* original = FirstOfType(backgroundsTemplates, backgroundType);
    if (!original) {
        CustomDebug::LogError("Background template with type {} is missing!", EnumName(backgroundType));
        return nullptr;
    }

    Background& background = Instantiate(*original, parentTransform);
    background.GetTransform().SetLocalPosition(Vector3(0));
    existingBackgrounds.emplace_back(background);
    return &background;
}

void BackgroundManager::DestroyBackgrounds() {
    // The member is emptied before the loop, so code that runs during the teardown already sees no
    // backgrounds.
    for (const Ref<Background>& background : std::exchange(existingBackgrounds, {})) {
        if (!background) continue;
        background->ClearBackground();
        Destroy(background->GetObject());
    }
}

void BackgroundManager::CreateStartLocation(StartLocationType type) {
    if (startLocation) Destroy(startLocation->GetObject());
    // Cleared before the search, so the early return below leaves null and not a destroyed object.
    startLocation = nullptr;

    const auto found = std::ranges::find(startLocationTemplates, type, &StartLocation::GetStartLocationType);
    if (found == startLocationTemplates.end()) return;
    startLocation = Instantiate(**found, &LevelsManager::Instance()->GetTransform());
    startLocation->GetTransform().SetLocalPosition(Vector3(0));
}

void BackgroundManager::UpdateBackgroundManager(float deltaTime, Vector2 offset) {
    for (const Ref<Background>& background : existingBackgrounds) background->UpdateBackground(offset);
    if (startLocation) startLocation->UpdateStartLocation(deltaTime);
}

Background* BackgroundManager::BackgroundByType(BackgroundType backgroundType) const {
    Background* background = FirstOfType(existingBackgrounds, backgroundType);
    if (!background) CustomDebug::LogWarning("Background with type {} not found!", EnumName(backgroundType));
    return background;
}
