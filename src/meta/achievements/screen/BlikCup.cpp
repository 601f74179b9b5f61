/*
 * Turns the distance between a spot and a passing line into the opacity of its glare, and
 * remembers the line that lit it.
 */
#include "meta/achievements/screen/BlikCup.h"

#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dBaseSprite.h"

REGISTER(BlikCup)

void BlikCup::UpdateBlik(const BlikLine& line) {
    const float distance = GetTransform().Position().x - line.GetPostion();
    const auto reach = static_cast<float>(glowArea.max);
    // With glowArea from 0 to 40, a distance of 10 gives an alpha of 0.75. Only the remembered
    // line may switch the glare off; otherwise another line, still far away, would put it out.
    if (distance >= static_cast<float>(glowArea.min) && distance <= reach) {
        if (!affectedBlikLine) affectedBlikLine = &line;
        SetGlare(Clamp01(1 - std::abs(distance / reach)));
    } else if (affectedBlikLine == &line) {
        affectedBlikLine = nullptr;
        SetGlare(0);
    }
}

void BlikCup::Awake() {
    const float multiplier = GUIManager::RetinaMultiplier();
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() * multiplier);
    glowArea.min *= static_cast<int>(multiplier);
    glowArea.max *= static_cast<int>(multiplier);
    SetGlare(0);
}

void BlikCup::SetGlare(float alpha) {
    blikSprite->SetColor({1, 1, 1, alpha});
}
