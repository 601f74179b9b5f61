/*
 * Moves a pooled shell and ends its flight at the first contact. Initialize sets the velocity and
 * starts the trail; after that the owner must keep calling UpdateGunCore, since the shell does not
 * move by itself. A contact sends the object back to the pool, and OnReturnToPool then stops the
 * trail and tells whoever listens, so that the owner can let go of the shell.
 */
#include "flight/obstacles/gun/Cannonball.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody.h"
#include "flight/characters/DeathReport.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/effects/CustomTrail.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/app/SceneObjectsSortingOrders.h"
#include "frame/render/pools/ObjectPoolHelper.h"
#include "frame/util/TransformExtension.h"

REGISTER(Cannonball)

void Cannonball::Initialize(Vector2 launchVelocity) {
    velocity = launchVelocity;
    TransformExtension::SetGlobalPositionZ(GetTransform(), SceneObjectsSortingOrders::SHELLS_SORTING_ORDER);

    // Made once and kept: a shell that comes out of the pool again still has its trail, which only
    // needs setting up anew.
    if (!cannonballTrai) cannonballTrai = Instantiate(*cannonballTrailTemplate);
    cannonballTrai->Initialize(GetTransform(), {trailOffset, 0, 0}, FromAngle(0), TransformMode::Local);
    cannonballTrai->PlayTrail();
}

void Cannonball::UpdateGunCore(float time) {
    // A velocity of (5, 0) over a step of 0.02 moves the shell by 0.1 along x.
    cannonballRigidbody->MovePosition(cannonballRigidbody->Position() + velocity * time);
}

void Cannonball::OnTriggerEnter(Collider2D& other) {
    // It may have met two things in one step.
    if (!IsActiveAndEnabled()) return;

    // Searches upwards too, as the collider that was hit may sit on a child of the character.
    if (auto* penguin = other.GetObject().GetComponentInParent<FlyingPenguinCharacter>()) {
        penguin->ProcessCharacterDeath(false);
        OnCollisionWithCharacter();
        ReportDeath("gun");
    }
    // Comes with every hit, penguin or not. The effect is given the shell's parent rather than the
    // shell, which is about to leave for the pool.
    ParticleSystemManager::Instance()->PlaySystemAt(ParticleSystemKeys::FX_CANON_BALL_CALLISION,
                                                    GetTransform().Parent(), GetTransform().Position());
    ObjectPoolHelper::ReturnToPool(GetObject());
}

void Cannonball::OnReturnToPool() {
    if (cannonballTrai) cannonballTrai->StopTrail();
    ReturnToPool(*this);
}
