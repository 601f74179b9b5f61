/*
 * Runs a collision through a fixed frame: EnterCollision calls ProcessCollision, whose steps the
 * kinds override, and then raises OnCollision. The level's tick is passed on to the attached
 * movement, if there is one. GetDescription and SetDescription convert the obstacle, while
 * Serialize and Deserialize carry the settings that only the kind knows.
 */
#include "flight/obstacles/ObstacleBase.h"

#include "flight/effects/ParticleSystemManager.h"
#include "flight/obstacles/movement/ObstacleBehaviourBase.h"
#include "frame/app/GameManager.h"
#include "levels/format/ObstacleDescription.h"
#include "platform/vibration/VibrationType.h"

REGISTER(ObstacleBase)

ObstacleBehaviourBase* ObstacleBase::ObstacleBehaviour() const {
    // The optional tells "not looked up yet" from "looked up, none found", so an obstacle without
    // movement is not searched again on every tick.
    if (!obstacleBehaviour) obstacleBehaviour = GetComponent<ObstacleBehaviourBase>();
    return obstacleBehaviour->Get();
}

void ObstacleBase::SetObstacleBehaviour(ObstacleBehaviourBase* value) {
    obstacleBehaviour = value;
}

void ObstacleBase::EnterCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) {
    ProcessCollision(character, collisionInfo);
    // Raised outside ProcessCollision, so a kind that overrides that method cannot forget the
    // event.
    OnCollision(*this);
}

void ObstacleBase::UpdateObstacle(float deltaTime) {
    if (ObstacleBehaviourBase* behaviour = ObstacleBehaviour()) behaviour->UpdateBehaviour(deltaTime);
}

ObstacleDescription ObstacleBase::GetDescription() const {
    ObstacleDescription description{.position = GetTransform().LocalPosition(),
                                    .rotation = GetTransform().EulerAngles(),
                                    .obstacleTypes = obstacleType,
                                    .additionalInfo = Serialize()};
    // SetDescription does not read these two fields back; the movement is attached separately.
    if (const ObstacleBehaviourBase* behaviour = ObstacleBehaviour()) {
        description.behaviourType = behaviour->GetBehaviourType();
        description.behaviourInfo = behaviour->Serialize();
    }
    return description;
}

void ObstacleBase::SetDescription(const ObstacleDescription& objDesc) {
    GetTransform().SetLocalPosition(objDesc.position);
    GetTransform().SetEulerAngles(objDesc.rotation);
    Deserialize(objDesc.additionalInfo);
}

void ObstacleBase::ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) {
    PlayParticle(collisionInfo);
    PlayVibration();
    PlayPenguinAudio();
    if (character) PlayPenguinAnimation(*character);
}

void ObstacleBase::PlayVibration() {
    if (vibrationType != VibrationType::None) GameManager::PlayVibration(vibrationType);
}

void ObstacleBase::PlayParticleBeside() const {
    // An empty name means no effect, and the transform is then not touched, so it may stay unset.
    if (particleCollisionName.empty()) return;
    ParticleSystemManager::Instance()->PlaySystemAt(particleCollisionName, particleCollisionTransform->Parent(),
                                                    particleCollisionTransform->Position());
}
