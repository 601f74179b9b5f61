/*
 * Follows its movement like other obstacles until it is touched; the touch hides the cage, starts
 * the gull's animations and starts a timer. From then on UpdateObstacle lifts the object and runs
 * that timer, which destroys it at the end.
 */
#include "flight/obstacles/ObstacleCage.h"

#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"

REGISTER(ObstacleCage)

void ObstacleCage::UpdateObstacle(float deltaTime) {
    // The started timer doubles as the mark that the gull is free.
    if (!flyTimer.IsStarted()) return ObstacleBase::UpdateObstacle(deltaTime);

    // The free gull leaves the cage's movement behind, which would otherwise drag it back every frame.
    flyTimer.Update(deltaTime);
    GetTransform().SetPosition(GetTransform().Position() + Vector3(0, flyVelocity * deltaTime, 0));
}

void ObstacleCage::ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) {
    ObstacleBase::ProcessCollision(character, collisionInfo);
    if (gullSkeletonAnimation) {
        gullSkeletonAnimation->SetAnimation(0, collisionAnimationName, false);
        // Queued on the same track, so the looping flight begins after the collision animation.
        gullSkeletonAnimation->AddAnimation(0, flyAnimationName, true);
    }
    cageObject->SetActive(false);
    // With the collider off, the rising gull cannot be hit again.
    cageCollider->SetEnabled(false);
    flyTimer = Timer(flyTime);
    flyTimer.Start([this] { Destroy(GetObject()); });
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Objects::GULL_2);
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Objects::CAGE_BREAK);
}

void ObstacleCage::PlayParticle(const CollisionObjectInfo&) {
    // Without a parent the effect goes under the manager, so it does not depend on the cage's
    // object.
    ParticleSystemManager::Instance()->PlaySystemAt(ParticleSystemKeys::FX_GULL_COLLISION, nullptr,
                                                    GetTransform().Position());
}
