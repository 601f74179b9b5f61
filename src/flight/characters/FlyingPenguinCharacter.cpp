/*
 * Carries the penguin from the bear's paws through flight to death or finish. Listeners and
 * physics callbacks change one state, and the update methods read it, together with the hand and
 * the carrier, to decide what moves. The bear's launch makes the body dynamic; later flings go
 * through AbilityLaunch, at once or when a revive strikes. Solid contacts and triggers meet in
 * EnterCollision, and falls share ProcessCharacterDeath with other deaths. Initialize has to come
 * before a launch, a fling or a contact, since it creates the trail that they restart.
 */
#include "flight/characters/FlyingPenguinCharacter.h"

#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TargetJoint.h"
#include "flight/CharacterLayer.h"
#include "flight/Heading.h"
#include "flight/aiming/SlingshotAbility.h"
#include "flight/animation/AnimatorHandler.h"
#include "flight/animation/AnimatorParametersKeys.h"
#include "flight/announcers/MicroAnnouncer.h"
#include "flight/camera/CameraController.h"
#include "flight/characters/CharacterBear.h"
#include "flight/characters/CollisionObjectInfo.h"
#include "flight/characters/DeathReport.h"
#include "flight/characters/RevivePenguin.h"
#include "flight/consumables/ConsumablesManager.h"
#include "flight/effects/CustomTrail.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "flight/obstacles/ObstacleBase.h"
#include "frame/app/GameManager.h"
#include "frame/app/SceneObjectsSortingOrders.h"
#include "frame/app/Scheduler.h"
#include "frame/render/pools/PoolManager.h"
#include "frame/util/TransformExtension.h"
#include "levels/LevelsManager.h"
#include "levels/StageLevel.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/vibration/VibrationType.h"
#include "services/analytics/AnalyticsKeys.h"

REGISTER(FlyingPenguinCharacter)

using namespace AnalyticsKeys;
using namespace AnimatorParametersKeys;

namespace {

constexpr float IMMORTAL_TIME = 2;
constexpr int UpdatesPerBlink = 4;
constexpr float RestingSpeed = 0.05f;  // Below it the direction is only the solver's noise.
constexpr float CatchDelay = 0.2f;

bool IsShieldActive() {
    const ConsumableObject* shield = ConsumablesManager::Instance()->Find(ConsumablesType::Shield);
    return shield && shield->IsActive();
}

}  // namespace

void FlyingPenguinCharacter::OnEnable() {
    Listen(AbilityBase::OnAbilityUsed, &FlyingPenguinCharacter::AbilityBase_OnAbilityUsed);
    Listen(CharacterBear::OnCharacterLaunch, &FlyingPenguinCharacter::CharacterBear_OnCharacterLaunch);
    Listen(CharacterBear::OnBeginRotate, &FlyingPenguinCharacter::CharacterBear_OnBeginRotate);
    // Out of Fly, UpdateCharacter neither turns the penguin nor tests it against the death zone;
    // using the ability brings Fly back.
    Listen(Level::OnAbilityTutorialShown, [this] { currentFlyingPenguinState = FlyingPenguinState::AbilityTutorial; });
    Listen(SlingshotAbility::OnChangePower, &FlyingPenguinCharacter::SlingshotAbility_OnChangePower);
    Listen(RevivePenguin::OnHitCharacter, &FlyingPenguinCharacter::RevivePenguin_OnHitCharacter);
    // Only the strike ends this lock: the player may aim long before it.
    Listen(RevivePenguin::OnBlockedAbility, [this](bool isBlocked) { isLockAbility |= isBlocked; });
}

void FlyingPenguinCharacter::Initialize(Level& level) {
    Character::Initialize(level);
    // On another kind of level the id stays empty, and OnDestroy sends it that way.
    if (const auto* stageLevel = dynamic_cast<StageLevel*>(&level)) stageId = stageLevel->CurrentStageInfo().levelID;
    CachedAnimatorHandler().SetBool(CharacterKeys::INITIALIZED_BOOL, true);
    TransformExtension::SetGlobalPositionZ(GetTransform(), zPosition);

    defaultTrail = Instantiate(*defaultTrailTemplate);
    defaultTrail->Initialize(*trailEffectTransform, {0, 0, -2}, FromAngle(0), TransformMode::Local);
    defaultTrail->StopTrail();
    trailSubstrate->SetActive(false);
}

void FlyingPenguinCharacter::OnDestroy() {
    // When the scene is torn down the manager may be gone before the penguin; the count is then
    // dropped.
    if (!StatisticsManager::InstanceIfExist()) return;
    StatisticsManager::SendAnalytics(EngineAnalitics::MATCH_ABILITY_USAGE,
                                     {{ParametersKeys::LEVEL_NM, stageId}, {ParametersKeys::COUNT, abilityUseCount}});
}

void FlyingPenguinCharacter::UpdateCharacter(float /*deltaTime*/) {
    // A long step of its own, so that slow motion never holds up a change of pose.
    Character::UpdateCharacter(Time::MaxFrameStep);
    // While frozen it keeps its last heading, and sinking below the death zone does not kill it.
    if (currentFlyingPenguinState == FlyingPenguinState::Fly && !isFreezePenguinPosition) {
        UpdateRotation();
        UpdateFlyDown();
    }
    // Unscaled, so that slow motion does not stretch the protection after a revive.
    immortalityTimer.Update(Time::UnscaledDelta());
}

void FlyingPenguinCharacter::FixedUpdate() {
    // Turned back into world space at each physics step, so the joint's goal moves and turns along
    // with the carrier.
    if (pullCarrier) penguinTargetJoint->SetTarget(pullCarrier->ToWorld(pullPoint));
    // A moving obstacle may shove the dead penguin aside, but must not send it drifting out of the lifeguard's reach.
    if (currentFlyingPenguinState == FlyingPenguinState::Dead) SetCharacterVelocity(Vector2(0));
}

void FlyingPenguinCharacter::LateUpdate() {
    // Placed late in the frame, to copy the hand where the updates have left it.
    if (!catchTargetTransform) return;
    Place(GetTransform(), catchTargetTransform->Position(), catchTargetTransform->Rotation(), TransformMode::World);
}

void FlyingPenguinCharacter::UpdateRotation() {
    const Vector2 velocity = CharacterVelocity();
    // Nearly at rest it keeps the heading it had: a velocity of (0.03, 0.03) is about 0.042 long
    // and turns nothing.
    if (glm::length(velocity) < RestingSpeed) return;
    rotationTransform->SetRotation(FromAngle(HeadingOf(velocity)));
}

void FlyingPenguinCharacter::UpdateFlyDown() {
    if (GetTransform().Position().y > CachedLevel().CachedCameraController()->PenguinDeathZone()) return;

    // The shield is gone once it has saved.
    const bool isSaved = IsShieldActive();
    // This leaves the state Fly, in which alone UpdateCharacter calls here, so one fall brings at
    // most one report.
    ProcessCharacterDeath(true);
    if (!isSaved) ReportDeath("out_of_screen");
}

Vector2 FlyingPenguinCharacter::CharacterVelocity() const {
    return penguinRigidbody->Velocity();
}

void FlyingPenguinCharacter::SetCharacterVelocity(Vector2 velocity) {
    penguinRigidbody->SetVelocity(velocity);
}

void FlyingPenguinCharacter::PrepareToCatch(Callback<> callback) {
    // Keeps its own copy of the callback, which must outlast this call by CatchDelay, and runs it
    // when the hand is already set as the catch target.
    const auto jump = [this, callback] {
        JumpIntoPaws();
        callback();
    };
    Scheduler::Instance()->CallMethodWithDelay(this, jump, CatchDelay);
}

void FlyingPenguinCharacter::JumpIntoPaws() {
    CachedAnimatorHandler().SetTrigger(PenguinKeys::CATCH_BY_BEAR_TRIGGER);
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Penguin::PENGUIN_EMO_1);
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Penguin::WATER_SLAP_3);

    // From here on LateUpdate pins the penguin to the hand, until LaunchCharacter clears the
    // pointer.
    catchTargetTransform = CachedLevel().BearCharacter()->RotatePenguinTransform();
    TransformExtension::SetGlobalPositionZ(GetTransform(), SceneObjectsSortingOrders::FLYING_PENGUIN_SORTING_ORDER);
    if (!StatisticsManager::IsSecondTutorialPhaseComplete()) {
        CachedCharacterAnimation().SetSortingLayer(CharacterLayer::Name);
        CachedCharacterAnimation().SetSortingOrder(CharacterLayer::HeldPenguin);
    }

    // Where it comes up, beside the bear: it has been waiting far below the view.
    const bool isAtSea = LevelsManager::LevelStartLocationType() == StartLocationType::Water;
    ParticleSystemManager::Instance()->PlaySystemAt(
        isAtSea ? ParticleSystemKeys::FX_PENGUIN_WATER_SPLASH : ParticleSystemKeys::FX_CLOUDS_COLLISION, nullptr,
        catchTargetTransform->Position());
}

void FlyingPenguinCharacter::CharacterBear_OnBeginRotate() {
    CachedAnimatorHandler().SetTrigger(PenguinKeys::START_ROTATE_TRIGGER);
    GetTransform().SetLocalScale(Vector3(1));
    TransformExtension::SetGlobalPositionZ(GetTransform(), zPosition);
    currentFlyingPenguinState = FlyingPenguinState::Rotating;
}

void FlyingPenguinCharacter::CharacterBear_OnCharacterLaunch(Vector2 velocity) {
    LaunchCharacter(velocity);
    // Ends the HeldPenguin order that JumpIntoPaws may have set for the time in the bear's paws.
    CachedCharacterAnimation().SetSortingOrder(CharacterLayer::Usual);
    // LateUpdate has copied the hand's rotation to this transform. In flight rotationTransform
    // does the turning, so the root goes back to zero.
    GetTransform().SetLocalRotation(FromAngle(0));

    const SkinType skin = CurrentSkinInfo() ? CurrentSkinInfo()->skinType : SkinType::None;
    StatisticsManager::SendAnalytics(EngineAnalitics::MATCH_START,
                                     {{ParametersKeys::MINUTES_IN_GAME, StatisticsManager::MinutesInGame()},
                                      {ParametersKeys::CONTENT_TYPE, ToText(skin)}});
}

void FlyingPenguinCharacter::LaunchCharacter(Vector2 velocity) {
    catchTargetTransform = nullptr;
    CachedAnimatorHandler().SetTrigger(PenguinKeys::START_FLY_TRIGGER);
    currentFlyingPenguinState = FlyingPenguinState::Fly;
    GetTransform().SetLocalScale(Vector3(1));
    CachedLevel().CachedCameraController()->Follow(GetTransform());
    trailSubstrate->SetActive(true);
    defaultTrail->PlayTrail();
    penguinRigidbody->SetBodyType(BodyType::Dynamic);
    // Listeners find the state Fly and a dynamic body, but a velocity they set is overwritten by
    // the next line.
    OnCharacterLaunched();
    SetCharacterVelocity(velocity);
}

void FlyingPenguinCharacter::AbilityBase_OnAbilityUsed() {
    currentFlyingPenguinState = FlyingPenguinState::Fly;
    // Must come before the freeze is lifted. Unfrozen, the weight becomes 1 here and the later
    // call changes nothing; frozen, it stays 0 here and then becomes gravityScale, 2 by default.
    // In the other order both cases would end at 1.
    StopMoveToPoint();
    trailSubstrate->SetActive(true);
    RestartTrail();
    ++abilityUseCount;
    SetIsFreezePenguinPosition(false);
    // The words of praise start over with each use of the ability.
    comboCounter = 0;
}

void FlyingPenguinCharacter::SlingshotAbility_OnChangePower(Vector2 velocity) {
    // During a revive a fling is stored instead of flown, and later ones are dropped: after (3, 5)
    // and then (6, 2), the strike launches with (3, 5).
    if (!isLockAbility) {
        AbilityLaunch(velocity);
    } else if (!heldRelaunch) {
        heldRelaunch = velocity;
    }
}

void FlyingPenguinCharacter::RevivePenguin_OnHitCharacter() {
    // Emptied as it is read, so a further strike finds nothing and returns before it touches the
    // lock or the immortality.
    const std::optional<Vector2> velocity = std::exchange(heldRelaunch, std::nullopt);
    if (!velocity) return;
    isLockAbility = false;
    // Replaces the open-ended immortality that death has set with one that runs out.
    MakeImmortal(IMMORTAL_TIME);
    AbilityLaunch(*velocity);
}

void FlyingPenguinCharacter::AbilityLaunch(Vector2 velocity) {
    // Takes the place of the old velocity and is not added to it, so a fast fall does not weaken
    // the fling.
    SetCharacterVelocity(velocity);
    CachedAnimatorHandler().SetTrigger(PenguinKeys::ABILITY_USED_TRIGGER);
    ParticleSystemManager::Instance()->PlaySystemAt(ParticleSystemKeys::FX_PENGUIN_ABILITY, GetTransform().Parent(),
                                                    GetTransform().Position());
    GameManager::PlayVibration(VibrationType::ImpactMedium);
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Penguin::CLAIM_COINS);
    if (Random::Value() < penguinSoundAbilityCount)
        AudioManager::Instance()->PlayPenguinAudio(AudioKeys::InGame::Penguin::ABILITY_PHRASE);
}

void FlyingPenguinCharacter::MakeImmortal(float immortalityTime) {
    isImmortal = true;
    immortalityTimer = Timer(immortalityTime);
    immortalityTimer.OnUpdate = [this, updates = 0]() mutable {
        SceneObject& picture = CachedCharacterAnimation().GetObject();
        // Counts calls, not time: the picture flips on the 4th, 8th and 12th, so the pace of the
        // blinking follows the frame rate.
        if (++updates % UpdatesPerBlink == 0) picture.SetActive(!picture.IsActiveSelf());
    };
    immortalityTimer.Start([this] { EndImmortality(); });
}

void FlyingPenguinCharacter::EndImmortality() {
    immortalityTimer.Stop();
    isImmortal = false;
    // The blinking may have stopped while the picture was hidden.
    CachedCharacterAnimation().GetObject().SetActive(true);
}

void FlyingPenguinCharacter::ProcessCharacterDeath(bool isFlyDown) {
    // The Dead check keeps a second obstacle, or a fall after a hit, from running one death twice.
    // During immortality only a fall gets past.
    if (currentFlyingPenguinState == FlyingPenguinState::Dead || (isImmortal && !isFlyDown)) return;

    if (const auto& skin = CurrentSkinInfo())
        ParticleSystemManager::Instance()->PlaySystemOnce(skin->particleDeathName, &GetTransform());
    CachedAnimatorHandler().SetTrigger(PenguinKeys::DEATH_TRIGGER);
    trailSubstrate->SetActive(false);
    penguinRigidbody->SetRotationFrozen(true);
    SetIsFreezePenguinPosition(true);
    // Reads the freeze flag set just above, and so leaves the weight at 0 instead of 1.
    StopMoveToPoint();
    // Not covered by the freeze: on a penguin that was already frozen, that call returns early and
    // stops nothing.
    SetCharacterVelocity(Vector2(0));
    // A fling held from before this death must not be flown by a later strike.
    heldRelaunch.reset();
    ability->LockAbility(true);
    // Set ahead of the events below, so a listener that calls this method again is stopped by the
    // first check.
    currentFlyingPenguinState = FlyingPenguinState::Dead;
    CachedLevel().CachedCameraController()->SetCameraFollowTransform(nullptr, 0, false);

    // The last revive's timer must not end this one, which has to last from a revive's release to its strike.
    EndImmortality();
    isImmortal = true;

    if (IsShieldActive()) {
        OnCharacterSavedByShield();
    } else {
        OnCharacterDeath();
    }
}

void FlyingPenguinCharacter::ProcessCharacterLevelComplet(Vector2 finishPosition) {
    ability->LockAbility(true);
    // With neither weight nor speed, nothing of its own carries the penguin away from the finish
    // point again.
    penguinRigidbody->SetGravityScale(0);
    SetCharacterVelocity(Vector2(0));
    penguinRigidbody->MovePosition(finishPosition);
}

void FlyingPenguinCharacter::StripPenguin() {
    SetSkin(nakedSkinInfo);
    CachedAnimatorHandler().SetTrigger(PenguinKeys::CLEAR_STATE_TRIGGER);
}

void FlyingPenguinCharacter::SetIsFreezePenguinPosition(bool value) {
    // Repeating the present value does nothing, so lifting a freeze that is not there costs the
    // penguin no speed.
    if (std::exchange(isFreezePenguinPosition, value) == value) return;
    SetCharacterVelocity(Vector2(0));
    penguinRigidbody->SetGravityScale(value ? 0 : gravityScale);
}

void FlyingPenguinCharacter::MoveToPoint(Vector2 point, float speed, const Transform* carrier) {
    if (currentFlyingPenguinState == FlyingPenguinState::Dead) return;
    // A carrier that jerks knocks against the penguin again; a new grip each time would walk it along the surface.
    if (carrier && pullCarrier == carrier) return;
    penguinRigidbody->SetGravityScale(0);
    SetCharacterVelocity(Vector2(0));
    penguinTargetJoint->SetEnabled(true);
    penguinTargetJoint->SetTarget(point);
    penguinTargetJoint->SetMaxForce(speed);
    // Without a carrier this also lets go of the former one; otherwise FixedUpdate would overwrite
    // the new target with the old grip.
    pullCarrier = carrier;
    // Held in the carrier's space: with an unturned, unscaled carrier at (4, 3), the point (5, 3)
    // is kept as (1, 0). When the carrier has moved to (6, 3), FixedUpdate aims at (7, 3).
    if (carrier) pullPoint = carrier->ToLocal({point, 0});
}

void FlyingPenguinCharacter::StopMoveToPoint() {
    // Forgetting the carrier also lets it grip again, since MoveToPoint turns away the one it
    // already holds.
    pullCarrier = nullptr;
    penguinTargetJoint->SetEnabled(false);
    penguinRigidbody->SetGravityScale(isFreezePenguinPosition ? 0 : 1);
}

void FlyingPenguinCharacter::OnContactEnter(const Contact& contact) {
    EnterCollision(contact.other, contact.point, contact.normal);
}

void FlyingPenguinCharacter::OnTriggerEnter(Collider2D& other) {
    EnterCollision(other, Vector2(0), Vector2(0));
}

void FlyingPenguinCharacter::EnterCollision(Collider2D& other, Vector2 point, Vector2 normal) {
    const SceneObject& touched = other.GetObject();
    // The collider may sit on a child of the object that handles the contact, hence the search up
    // through the parents.
    if (auto* target = touched.GetComponentInParent<ICollisionObject>()) {
        // Told first, so the speed tested further down is what the target's reaction has left: if
        // it stops the penguin dead, no bounce starts.
        target->EnterCollision(this, {.collider = &other, .position = {point, 0}, .normal = {normal, 0}});
    }

    const auto* obstacle = touched.GetComponentInParent<ObstacleBase>();
    // Coins, and things that are no obstacle, neither restart the trail nor make the penguin
    // bounce.
    if (!obstacle || obstacle->GetObstacleType() == ObstacleTypes::Coin) return;
    RestartTrail();
    if (glm::length(CharacterVelocity()) > MinVelocityMagnitude()) StartBounce(penguinBounce);
}

void FlyingPenguinCharacter::ExitCollision(Collider2D& other) {
    if (auto* target = other.GetObject().GetComponentInParent<ICollisionObject>()) target->ExitCollision(this);
}

void FlyingPenguinCharacter::RestartTrail() {
    defaultTrail->StopTrail();
    defaultTrail->PlayTrail();
}

void FlyingPenguinCharacter::StartBounce(const BouncingObjectSettings& settings) {
    bouncingObject->StartBounce(settings);
}

void FlyingPenguinCharacter::PlayMicroAnnouncer(Vector3 position, Vector3 normal) {
    if (!microAnnouncerTemplate) return;
    if (SceneObject* word = PoolManager::Instance()->PoolForObject(microAnnouncerTemplate->GetObject()).Pop()) {
        // Put beside the penguin and not under it, so the word does not travel along when the
        // penguin flies on.
        word->GetTransform().SetParent(GetTransform().Parent());
        word->GetTransform().SetPosition(position);
        word->GetTransform().SetLocalRotation(FromAngle(0));
        word->GetComponent<MicroAnnouncer>()->Initialize(comboCounter, normal);
    }
    // The + 1 keeps MAX_COMBO_COUNT itself in the round: if it were 3, the counter would run 0, 1,
    // 2, 3, 0. It moves on even when the pool gave no object.
    comboCounter = (comboCounter + 1) % (MicroAnnouncer::MAX_COMBO_COUNT + 1);
}
