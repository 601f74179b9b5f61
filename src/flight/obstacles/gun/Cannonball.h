#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Scene.h"
#include "frame/render/pools/IPoolCallback.h"

class CustomTrail;
class RigidBody;

/// A pooled shell that flies straight until it meets something, and kills the penguin if that is what it meets.
class Cannonball final : public Component, public ContactListener, public IPoolCallback {
public:
    /// Also when the penguin survives.
    static inline Event<> OnCollisionWithCharacter;

    Event<Cannonball&> ReturnToPool;

    void Initialize(Vector2 launchVelocity);
    void UpdateGunCore(float time);
    Vector2 Velocity() const { return velocity; }

private:
    void OnTriggerEnter(Collider2D& other) override;
    void OnReturnToPool() override;

    float trailOffset = 0.2f;
    Ref<CustomTrail> cannonballTrailTemplate;
    Ref<RigidBody> cannonballRigidbody;

    Vector2 velocity{0};
    Ref<CustomTrail> cannonballTrai;

    COMPONENT(Cannonball, Component, trailOffset, cannonballTrailTemplate, cannonballRigidbody)
};
