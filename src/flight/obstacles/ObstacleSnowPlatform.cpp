/*
 * Breaks at the first touch: the base reaction comes first, then a vibration, an effect and the
 * penguin's announcer, and last the slab destroys itself.
 */
#include "flight/obstacles/ObstacleSnowPlatform.h"

#include "audio/AudioManager.h"
#include "flight/characters/CollisionObjectInfo.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "frame/app/GameManager.h"
#include "frame/app/SceneObjectsSortingOrders.h"
#include "frame/util/TransformExtension.h"
#include "platform/vibration/VibrationType.h"

REGISTER(ObstacleSnowPlatform)

void ObstacleSnowPlatform::Initialize() {
    TransformExtension::SetGlobalPositionZ(GetTransform(), SceneObjectsSortingOrders::FRONT_OBSTACLE_SORTING_ORDER);
}

void ObstacleSnowPlatform::ProcessCollision(FlyingPenguinCharacter* character,
                                            const CollisionObjectInfo& collisionInfo) {
    ObstacleBase::ProcessCollision(character, collisionInfo);
    // Comes on top of the vibration that the base plays when vibrationType is set.
    GameManager::PlayVibration(VibrationType::Peek);
    PlayParticleBeside();
    if (character) character->PlayMicroAnnouncer(collisionInfo.position, collisionInfo.normal);
    Destroy(GetObject());
}

void ObstacleSnowPlatform::PlayPenguinAudio() {
    // Called from the base reaction, so the sound is heard even when there is no penguin.
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Penguin::ICE_BREAK);
}
