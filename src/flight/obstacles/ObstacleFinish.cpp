/*
 * Closes a stage in two steps. The touch sends the penguin to its resting place, raises
 * OnFinishLevel and starts a timer; UpdateObstacle runs that timer, which raises OnNeedChangeLevel
 * at its end.
 */
#include "flight/obstacles/ObstacleFinish.h"

#include "audio/AudioManager.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/app/GameManager.h"
#include "frame/app/SceneObjectsSortingOrders.h"
#include "frame/util/TransformExtension.h"
#include "platform/vibration/VibrationType.h"

REGISTER(ObstacleFinish)

void ObstacleFinish::Initialize() {
    TransformExtension::SetGlobalPositionZ(*frontCloudsTransform, SceneObjectsSortingOrders::OVER_SORTING_ORDER);
    TransformExtension::SetGlobalPositionZ(*backCloudsTransform, SceneObjectsSortingOrders::BACK_SORTING_ORDER);
}

void ObstacleFinish::UpdateObstacle(float deltaTime) {
    // The base is not called, so a movement attached to the finish would have no effect.
    changeLevelTimer.Update(deltaTime);
}

void ObstacleFinish::ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) {
    ObstacleBase::ProcessCollision(character, collisionInfo);
    if (!character) return;

    // With the default offset of 5, an effect point at height 40 sends the penguin to height 35.
    character->ProcessCharacterLevelComplet(particleCollisionTransform->Position() -
                                            Vector3(0, penguinPositionOffset, 0));
    OnFinishLevel();
    AudioManager::PlayAudioWithKey(AudioKeys::UI::AMAZING);
    GameManager::PlayVibration(VibrationType::NotificationError);

    changeLevelTimer = Timer(changeLevelTime);
    changeLevelTimer.Start([] { OnNeedChangeLevel(); });
    // The timer is already running here, so a missing effect name costs the effect and nothing
    // else.
    if (particleCollisionName.empty()) return;
    ParticleSystemManager::Instance()->PlaySystemAt(particleCollisionName, particleCollisionTransform.Get(),
                                                    character->GetTransform().Position());
}
