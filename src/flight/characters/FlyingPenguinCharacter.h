#pragma once

#include "engine/physics/ContactListener.h"
#include "flight/characters/BouncingObject.h"
#include "flight/characters/Character.h"
#include "frame/app/Timer.h"

class AbilityBase;
class CustomTrail;
class MicroAnnouncer;
class RigidBody;
class TargetJoint;
struct CollisionObjectInfo;

enum class FlyingPenguinState { None, PrepareToRotate, Rotating, PrepareToFly, Fly, Dead, AbilityTutorial };
ENUM(FlyingPenguinState, None, PrepareToRotate, Rotating, PrepareToFly, Fly, Dead, AbilityTutorial)

/// The penguin that the bear throws and the player keeps in the air. Physics moves it; this class tells obstacles of
/// its contacts, takes the flings of its ability, and decides when it is dead.
class FlyingPenguinCharacter final : public Character, public ContactListener {
public:
    static inline Event<> OnCharacterDeath;
    /// In place of OnCharacterDeath while the shield is up.
    static inline Event<> OnCharacterSavedByShield;
    /// At the bear's throw only, before the velocity is set.
    static inline Event<> OnCharacterLaunched;
    static inline Event<> OnBearHeadCollision;
    static inline Event<> OnNeedChangeBackground;

    void Initialize(Level& level) override;
    void UpdateCharacter(float deltaTime) override;

    /// Leaps into the bear's paws a moment later, and then calls back.
    void PrepareToCatch(Callback<> callback = nullptr);
    /// Immortality stops an obstacle's kill, but not a fall.
    void ProcessCharacterDeath(bool isFlyDown);
    /// Comes to rest at that point for good.
    void ProcessCharacterLevelComplet(Vector2 finishPosition);
    /// Changes to the plucked look of a revive.
    void StripPenguin();

    /// Drops its speed and its weight, and is pulled to the point with a force of at most `speed`. The point
    /// moves on with the `carrier`, if there is one.
    void MoveToPoint(Vector2 point, float speed, const Transform* carrier = nullptr);
    void StopMoveToPoint();
    bool IsFreezePenguinPosition() const { return isFreezePenguinPosition; }
    /// Any change also stops the body.
    void SetIsFreezePenguinPosition(bool value);

    /// Pops the combo's next word of praise out of a contact.
    void PlayMicroAnnouncer(Vector3 position, Vector3 normal);
    void StartBounce(const BouncingObjectSettings& settings);

    Vector2 CharacterVelocity() const;
    void SetCharacterVelocity(Vector2 velocity);
    /// A contact at this speed or less is a touch, not a hit.
    static constexpr float MinVelocityMagnitude() { return 1.2f; }

    FlyingPenguinState CurrentFlyingPenguinState() const { return currentFlyingPenguinState; }
    AbilityBase& CharacterAbility() const { return *ability; }
    RigidBody& CachedPenguinRigidbody() const { return *penguinRigidbody; }
    /// The part that turns to face the flight.
    Transform& CachedRotationTransform() const { return *rotationTransform; }

private:
    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider2D& other) override;
    void OnContactExit(Collider2D& other) override { ExitCollision(other); }
    void OnTriggerExit(Collider2D& other) override { ExitCollision(other); }
    void EnterCollision(Collider2D& other, Vector2 point, Vector2 normal);
    void ExitCollision(Collider2D& other);

    void JumpIntoPaws();
    void UpdateRotation();
    void UpdateFlyDown();
    void LaunchCharacter(Vector2 velocity);
    void AbilityLaunch(Vector2 velocity);
    void MakeImmortal(float immortalityTime);
    void EndImmortality();
    void RestartTrail();

    void CharacterBear_OnBeginRotate();
    void CharacterBear_OnCharacterLaunch(Vector2 velocity);
    void AbilityBase_OnAbilityUsed();
    void SlingshotAbility_OnChangePower(Vector2 velocity);
    void RevivePenguin_OnHitCharacter();

    Ref<Transform> rotationTransform;
    Ref<AbilityBase> ability;
    float zPosition = -10;
    float penguinSoundAbilityCount = 0.25f;  ///< The chance that a fling comes with a whoop.
    Ref<RigidBody> penguinRigidbody;
    float gravityScale = 2;  ///< Only after a freeze; a plain fling and a trampoline leave it at 1.
    Ref<TargetJoint> penguinTargetJoint;
    Ref<Transform> trailEffectTransform;
    Ref<CustomTrail> defaultTrailTemplate;
    Ref<SceneObject> trailSubstrate;
    Ref<MicroAnnouncer> microAnnouncerTemplate;
    SkinInfo nakedSkinInfo;
    Ref<BouncingObject> bouncingObject;
    BouncingObjectSettings penguinBounce;

    FlyingPenguinState currentFlyingPenguinState = FlyingPenguinState::None;
    Ref<Transform> catchTargetTransform;  ///< The bear's hand, while he holds the penguin.
    Ref<CustomTrail> defaultTrail;
    Ref<const Transform> pullCarrier;
    Vector3 pullPoint{0};  ///< In the carrier's space.
    bool isFreezePenguinPosition = false;
    bool isImmortal = false;
    Timer immortalityTimer;
    bool isLockAbility = false;           ///< A revive holds flings back until the bat strikes.
    std::optional<Vector2> heldRelaunch;  ///< The first of those.
    int comboCounter = 0;
    int abilityUseCount = 0;
    std::string stageId;  ///< Its own: by the time it is destroyed, the next stage may be up.

    COMPONENT(FlyingPenguinCharacter, Character, rotationTransform, ability, zPosition, penguinSoundAbilityCount,
              penguinRigidbody, gravityScale, penguinTargetJoint, trailEffectTransform, defaultTrailTemplate,
              trailSubstrate, microAnnouncerTemplate, nakedSkinInfo, bouncingObject, penguinBounce)
};
