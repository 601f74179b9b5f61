#include "flight/consumables/ConsumableMagnet.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/obstacles/ObstacleCoin.h"

REGISTER(ConsumableMagnet)

std::string_view ConsumableMagnet::AuraName() const {
    return ParticleSystemKeys::FX_MAGNET;
}

void ConsumableMagnet::UpdateInternal(float /*deltaTime*/) {
    // The manager ticks it once for each flight that it was ever used in; the pull must not grow with that.
    if (!penguin || std::exchange(lastPullFrame, Time::FrameCount()) == Time::FrameCount()) return;
    CatchCoins(penguin->GetTransform().Position());
    PullCoins(penguin->GetTransform().Position());
}

void ConsumableMagnet::CatchCoins(Vector2 center) {
    for (const Collider2D* collider : Physics::OverlapCircle(center, radius, coinsLayerMask)) {
        if (const auto* coin = collider->GetObject().GetComponentInParent<ObstacleCoin>()) {
            coin->GetObject().SetLayer(defaultLayer);
            targetCoinsTransforms.emplace_back(coin->GetTransform());
        }
    }
}

/// Each frame is the first of a new ease-out towards the penguin, so a coin closes in at a near-constant speed.
void ConsumableMagnet::PullCoins(Vector2 center) {
    std::erase_if(targetCoinsTransforms, [](const Ref<Transform>& coin) { return !coin; });
    for (const Ref<Transform>& coin : targetCoinsTransforms) {
        const Vector3 from = coin->Position();
        const float duration = glm::distance(Vector2(from), center) / radius * pullTime;
        const float t = duration > Time::Delta() ? Time::Delta() / duration : 1;
        coin->SetPosition(Lerp(from, {center, from.z}, t * (2 - t)));
    }
}
