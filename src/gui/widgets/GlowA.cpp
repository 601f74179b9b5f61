/*
 * Eases the object each frame towards its start position shifted by the device's tilt, then
 * derives the sprite's alpha from the x it has reached. Awake scales the position for retina
 * before Start records it.
 */
#include "gui/widgets/GlowA.h"

#include "engine/input/Input.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dSprite.h"

REGISTER(GlowA)

void GlowA::Awake() {
    const float multiplier = GUIManager::RetinaMultiplier();
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() * multiplier);
    glowArea = {glowArea.min * ToInt(multiplier), glowArea.max * ToInt(multiplier)};
}

void GlowA::Start() {
    cachedStartPosition = GetTransform().LocalPosition();
}

void GlowA::Update() {
    constexpr float SmoothTime = 0.1f;
    Vector3 target = cachedStartPosition;
    target.x += Input::Acceleration().x * speedCoeff * cell->ReceivedRect().width;

    Vector3 position = GetTransform().LocalPosition();
    for (int axis = 0; axis < 3; ++axis) {
        // SmoothDamp gets a velocity of 0 each time, so no speed carries over between frames.
        float fromRest = 0;
        position[axis] = SmoothDamp(position[axis], target[axis], fromRest, SmoothTime, Time::Delta());
    }
    GetTransform().SetLocalPosition(position);

    const auto left = static_cast<float>(glowArea.min);
    const auto right = static_cast<float>(glowArea.max);
    if (position.x < left || position.x > right) {
        glowSprite->SetColor(Color::White().WithAlpha(0));
    } else if (right != 0) {
        // With a right edge of 100, x = 0 is opaque and x = 50 or -50 gives 0.5.
        glowSprite->SetColor(Color::White().WithAlpha(Clamp01(1 - std::abs(position.x / right))));
    }
}
