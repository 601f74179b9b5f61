/*
 * Holds the penguin at the point where it touched, with a splash, a sound and a stuck animation,
 * and lets bubbles rise from the wall at random intervals meanwhile. Sprite and collider are sized
 * together from the level file, and the bubbles are spread over that collider's size.
 */
#include "flight/obstacles/ObstacleStickyWall.h"

#include "audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "flight/Heading.h"
#include "flight/animation/AnimatorHandler.h"
#include "flight/animation/AnimatorParametersKeys.h"
#include "flight/characters/CollisionObjectInfo.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/app/GameManager.h"
#include "frame/app/SceneObjectsSortingOrders.h"
#include "frame/data/json/JsonConvert.h"
#include "frame/util/TransformExtension.h"
#include "gui/toolkit/vx2dSlicedSprite.h"
#include "platform/vibration/VibrationType.h"

REGISTER(ObstacleStickyWall)

namespace {

constexpr float HoldingForce = 10000;
// Value of the animator's collision type that selects the stuck reaction.
constexpr int StuckCollisionType = 3;

}  // namespace

void ObstacleStickyWall::Initialize() {
    TransformExtension::SetGlobalPositionZ(GetTransform(), SceneObjectsSortingOrders::FRONT_OBSTACLE_SORTING_ORDER);
}

void ObstacleStickyWall::UpdateObstacle(float deltaTime) {
    ObstacleBase::UpdateObstacle(deltaTime);
    currentBubbleSpawnDelay -= deltaTime;
    // At most one bubble per tick. The new delay replaces the counter instead of being added to
    // it, so time overrun in a long tick is dropped.
    if (currentBubbleSpawnDelay >= 0) return;
    currentBubbleSpawnDelay = bubbleSpawnDelay.RandomValue();

    // In the wall's own space, where the bubble is placed, so that a turned wall bubbles along its length.
    const Vector2 size = obstacleCollider->Size();
    // A collider 200 high gives heights from -82 to 82, which keeps bubbles off both ends.
    const float y = size.y * Random::Range(-0.41f, 0.41f);
    // Lopsided on purpose of the range: a width of 100 gives -5 to 10.
    const float x = size.x * Random::Range(-0.05f, 0.1f);
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_SLIME_IDLE, &GetTransform(), {x, y, 0});
}

void ObstacleStickyWall::ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) {
    // The base has already triggered the stuck animation by the time the penguin is moved and
    // frozen below.
    ObstacleBase::ProcessCollision(character, collisionInfo);
    if (character) {
        character->MoveToPoint(collisionInfo.position, HoldingForce, &GetTransform());
        character->SetIsFreezePenguinPosition(true);
    }
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Penguin::STICKY_WALL);
    GameManager::PlayVibration(VibrationType::Peek);
    // The splash hangs under the wall, but its position is a world one, unlike that of the idle
    // bubbles. It is turned to the heading of the contact normal.
    ParticleSystemManager::Instance()->PlaySystemAt(ParticleSystemKeys::FX_SLIME_SPLASH, &GetTransform(),
                                                    collisionInfo.position, HeadingOf(collisionInfo.normal));
}

void ObstacleStickyWall::PlayPenguinAnimation(FlyingPenguinCharacter& character) {
    using namespace AnimatorParametersKeys::PenguinKeys;
    // The type is set before the trigger, so that it is in place when the trigger is handled.
    character.CachedAnimatorHandler().SetInt(COLLISION_TYPE_INT, StuckCollisionType);
    character.CachedAnimatorHandler().SetTrigger(COLLISION_TRIGGER);
}

void ObstacleStickyWall::Deserialize(std::string_view jsonString) {
    if (const auto info = JsonConvert::DeserializeObject<ObstacleStickyWallInfo>(jsonString)) {
        sprite->SetDimensions(info->spriteDimentions);
        // The dimensions are unscaled, so the scale is applied here to make the collider match the
        // drawn wall. Dimensions of 100 by 300 at scale 0.5 give 50 by 150.
        obstacleCollider->SetSize(sprite->Dimensions() * Vector2(sprite->Scale()));
    }
}

std::string ObstacleStickyWall::Serialize() const {
    // Saved without the scale, as Deserialize expects; otherwise each save and load would apply it
    // again.
    return JsonConvert::SerializeObject(ObstacleStickyWallInfo{sprite->Dimensions()});
}
