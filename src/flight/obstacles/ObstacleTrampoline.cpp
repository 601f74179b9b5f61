/*
 * Answers a touch on one of three colliders with a sound, a vibration, a tilt and a pull towards
 * the finish point. ProcessCollision starts the pull and EndProcessCollision stops it, so the two
 * must stay paired. The strength and the finish point are read from JSON by Deserialize, and
 * Serialize writes the same two values back.
 */
#include "flight/obstacles/ObstacleTrampoline.h"

#include "audio/AudioManager.h"
#include "engine/physics/Collider2D.h"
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
#include "platform/vibration/VibrationType.h"

REGISTER(ObstacleTrampoline)

using namespace AnimatorParametersKeys::ObstacleKeys;

void ObstacleTrampoline::Initialize() {
    animatorHandler->SetBool(INITIALIZED_BOOL, true);
    TransformExtension::SetGlobalPositionZ(GetTransform(), SceneObjectsSortingOrders::BACK_OBSTACLE_SORTING_ORDER);
}

void ObstacleTrampoline::ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) {
    ObstacleBase::ProcessCollision(character, collisionInfo);
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Objects::TRAMPOLINE);
    GameManager::PlayVibration(VibrationType::Peek);
    // The sound and the vibration have come by now even without a character; all that follows
    // needs one.
    if (!character) return;

    DipUnder(collisionInfo.collider);
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_TRAMPOLINE_TRIGGER, &GetTransform());
    // Both points are in the world. With the pad at (2, 1) and the finish at (2, 5), the announcer
    // gets the direction (0, 1), while MoveToPoint gets the finish itself.
    const Vector2 pad = GetTransform().Position();
    const Vector2 finishPoint = finishPointTransform->Position();
    character->PlayMicroAnnouncer({pad, 0}, {Normalized(finishPoint - pad), 0});
    character->MoveToPoint(finishPoint, power);
}

/// The triggers are named after the side that flies up.
void ObstacleTrampoline::DipUnder(const Collider2D* touched) {
    // A collider that is none of the three sets no trigger, and the pull still goes ahead.
    if (leftCollider == touched) animatorHandler->SetTrigger(RIGHT_COLLISION_ENTER_TRIGGER);
    if (centerCollider == touched) animatorHandler->SetTrigger(CENTER_COLLISION_ENTER_TRIGGER);
    if (rigtCollider == touched) animatorHandler->SetTrigger(LEFT_COLLISION_ENTER_TRIGGER);
}

void ObstacleTrampoline::EndProcessCollision(FlyingPenguinCharacter* character) {
    if (character) character->StopMoveToPoint();
}

void ObstacleTrampoline::Deserialize(std::string_view jsonString) {
    // If no record can be read, the present power and finish point stay.
    if (const auto info = JsonConvert::DeserializeObject<TrampolineInfo>(jsonString)) {
        power = info->power;
        // Local on both sides, here and in Serialize, so a saved point does not depend on where
        // the trampoline stands.
        finishPointTransform->SetLocalPosition(info->finishLocalPoint);
    }
}

std::string ObstacleTrampoline::Serialize() const {
    return JsonConvert::SerializeObject(TrampolineInfo{power, finishPointTransform->LocalPosition()});
}
