#pragma once

#include "engine/scene/Scene.h"
#include "flight/obstacles/ICollisionObject.h"
#include "flight/obstacles/ObstacleTypes.h"

class ObstacleBehaviourBase;
struct ObstacleDescription;
enum class VibrationType;

/// Anything in a level that the penguin can touch. The base fixes the order of a reaction, runs the obstacle's movement
/// and converts it to and from its entry in a level file; each kind fills in the steps that it has.
class ObstacleBase : public Component, public ICollisionObject {
public:
    /// Asks the level to drop and destroy the obstacle.
    static inline Event<ObstacleBase&> OnNeedRemove;
    /// After every reaction, of every kind.
    static inline Event<ObstacleBase&> OnCollision;

    ObstacleTypes GetObstacleType() const { return obstacleType; }
    /// Null when the obstacle does not move.
    ObstacleBehaviourBase* ObstacleBehaviour() const;
    void SetObstacleBehaviour(ObstacleBehaviourBase* value);

    void EnterCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) override;
    void ExitCollision(FlyingPenguinCharacter* character) override { EndProcessCollision(character); }

    /// Once, after SetDescription and after the movement has been attached.
    virtual void Initialize() {}
    /// The level's tick, which stops during a pause or a revive.
    virtual void UpdateObstacle(float deltaTime);
    virtual ObstacleDescription GetDescription() const;
    virtual void SetDescription(const ObstacleDescription& objDesc);

    /// The kind's own settings as JSON; empty when it has none.
    virtual std::string Serialize() const { return ""; }
    virtual void Deserialize(std::string_view /*jsonString*/) {}

protected:
    /// Effect, vibration, the penguin's sound, the penguin's animation.
    virtual void ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo);
    virtual void EndProcessCollision(FlyingPenguinCharacter* /*character*/) {}
    virtual void PlayParticle(const CollisionObjectInfo& /*collisionInfo*/) {}
    virtual void PlayVibration();
    virtual void PlayPenguinAudio() {}
    virtual void PlayPenguinAnimation(FlyingPenguinCharacter& /*character*/) {}

    /// Plays the contact effect beside `particleCollisionTransform`, not below it, so that it can outlive the obstacle.
    void PlayParticleBeside() const;

    ObstacleTypes obstacleType = ObstacleTypes::None;
    VibrationType vibrationType{};
    std::string particleCollisionName;
    Ref<Transform> particleCollisionTransform;

private:
    mutable std::optional<Ref<ObstacleBehaviourBase>> obstacleBehaviour;  ///< Looked up once, on first use.

    COMPONENT(ObstacleBase, Component, obstacleType, vibrationType, particleCollisionName, particleCollisionTransform)
};
