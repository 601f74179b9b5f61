/*
 * Runs a repeating shot timer and moves the shells that are in flight. A round goes from the timer
 * to an animation trigger, and from the animation's shot event to GunAnimation_State_Event, which
 * takes a shell from the pool, aims it and adds it to gunCores. When a shell goes back to the
 * pool, GunCore_ReturnToPool takes it off that list, so the gun moves only shells that are out.
 */
#include "flight/obstacles/gun/ObstacleGun.h"

#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "flight/animation/AnimatorHandler.h"
#include "flight/animation/AnimatorParametersKeys.h"
#include "flight/camera/CameraController.h"
#include "flight/effects/ParticleSystemManager.h"
#include "flight/obstacles/gun/Cannonball.h"
#include "frame/app/SceneObjectsSortingOrders.h"
#include "frame/data/json/JsonConvert.h"
#include "frame/render/pools/PoolManager.h"
#include "frame/util/TransformExtension.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"

REGISTER(ObstacleGun)

using namespace AnimatorParametersKeys::ObstacleKeys;

void ObstacleGun::OnEnable() {
    Listen(gunAnimation->OnEvent, &ObstacleGun::GunAnimation_State_Event);
}

void ObstacleGun::Initialize() {
    // The first shot is asked for right away, with no wait before it.
    StartTimer();
    animatorHandler->SetBool(INITIALIZED_BOOL, true);
    TransformExtension::SetGlobalPositionZ(GetTransform(), SceneObjectsSortingOrders::FRONT_OBSTACLE_SORTING_ORDER);
}

void ObstacleGun::UpdateObstacle(float deltaTime) {
    ObstacleBase::UpdateObstacle(deltaTime);
    shootTimer.Update(deltaTime);
    // UpdateGunCore must not send a shell back to the pool, because that would erase from gunCores
    // while this loop walks it.
    for (const Ref<Cannonball>& gunCore : gunCores) gunCore->UpdateGunCore(deltaTime);
}

/// Only asks for a shot: the shell leaves at an event of the animation, after the gun has swollen as a warning.
void ObstacleGun::StartTimer() {
    animatorHandler->SetTrigger(SHOOT_CORE_TRIGGER);
    // Each round gets a new timer whose end calls StartTimer again. With a waitTime of 2, shots
    // are asked for at about 0, 2 and 4 seconds, and the animation's lead-up comes on top of each.
    shootTimer = Timer(waitTime);
    shootTimer.Start([this] { StartTimer(); });
}

void ObstacleGun::GunAnimation_State_Event(const TrackEntry&, const AnimationEvent& event) {
    // The animation may raise other events; only the one with the configured name fires.
    if (event.name != shotEventName) return;
    if (IsWithinEarshot()) AudioManager::PlayAudioWithKey(AudioKeys::InGame::Objects::CANNON);
    // An empty name means a shot without a particle effect.
    if (!shootParticleName.empty())
        ParticleSystemManager::Instance()->PlaySystemOnce(shootParticleName, gunCoreTransform.Get());

    const SceneObject* shell = PoolManager::Instance()->PoolForObject(gunCoreTemplate->GetObject()).Pop();
    // Without a shell the round ends here, and the timer goes on to the next.
    if (!shell) return;
    // As a child it goes with the gun, and a hit counts as a collision with the gun.
    shell->GetTransform().SetParent(&GetTransform());
    // Starts at the muzzle but takes the gun's rotation. Both are world values, which matters now
    // that the shell is a child of the gun.
    Place(shell->GetTransform(), gunCoreTransform->Position(), GetTransform().Rotation(), TransformMode::World);

    Cannonball& gunCore = *shell->GetComponent<Cannonball>();
    // The direction is the gun's own x axis: turned 90 degrees counter-clockwise with a power of
    // 5, it fires at (0, 5).
    gunCore.Initialize(Vector2(GetTransform().Right()) * shootPowerGunCore);
    gunCore.ReturnToPool.Add(this, &ObstacleGun::GunCore_ReturnToPool);
    gunCores.emplace_back(gunCore);
}

bool ObstacleGun::IsWithinEarshot() const {
    const Ref<Level> level = LevelsManager::CurrentLevel();
    // Without a level or a camera there is nothing to measure from, and the shot stays silent.
    if (!level || !level->CachedCameraController()) return false;
    const float cameraY = level->CachedCameraController()->CachedCameraTransform().Position().y;
    // Height alone counts, and the limit itself is outside: at 15, with the camera at y 10, a gun
    // at y 24 is heard and one at y 25 is not.
    return std::abs(cameraY - GetTransform().Position().y) < distanceForSound;
}

void ObstacleGun::GunCore_ReturnToPool(Cannonball& gunCore) {
    // Undoes the Add made at the shot. The shell will be used again, perhaps by another gun, and
    // must not go on reporting to this one.
    gunCore.ReturnToPool.RemoveAll(this);
    std::erase(gunCores, &gunCore);
}

void ObstacleGun::Deserialize(std::string_view jsonString) {
    if (const auto info = JsonConvert::DeserializeObject<GunInfo>(jsonString)) {
        // A round that is under way keeps its old wait; the new one counts from the next
        // StartTimer.
        waitTime = info->waitTime;
        shootPowerGunCore = info->shootPowerGunCore;
        shootPowerPenguin = info->shootPowerPenguin;
    }
}

std::string ObstacleGun::Serialize() const {
    return JsonConvert::SerializeObject(GunInfo{waitTime, shootPowerGunCore, shootPowerPenguin});
}
