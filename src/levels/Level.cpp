/*
 * Runs the part of a match that all levels share: it builds the camera, penguin and bear, ticks
 * the actors and the scenery, and handles pause, revival and distance. Initialize needs the start
 * location to exist already, because the bear stands on its ice floe. In a frame, UpdateLevel
 * moves obstacles and characters and passes the camera's step to BackgroundManager, then
 * LateUpdateLevel updates the camera; the started and paused flags gate both. Popups, skin
 * changes, obstacle removal and the lifeguard's strike arrive as events bound in OnEnable.
 */
#include "levels/Level.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Physics.h"
#include "flight/CharacterLayer.h"
#include "flight/animation/AnimatorHandler.h"
#include "flight/animation/AnimatorParametersKeys.h"
#include "flight/camera/CameraController.h"
#include "flight/characters/CharacterBear.h"
#include "flight/characters/CharactersManager.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/characters/RevivePenguin.h"
#include "flight/obstacles/ObstacleBase.h"
#include "frame/util/TransformExtension.h"
#include "gui/core/GUIPopup.h"
#include "levels/GameSettings.h"
#include "levels/backgrounds/Background.h"
#include "levels/backgrounds/BackgroundManager.h"
#include "levels/start/IceFloe.h"
#include "levels/start/StartLocation.h"
#include "meta/statistics/StatisticsManager.h"
#include "shop/skins/SkinsPopup.h"

REGISTER(Level)

namespace {

/// Below the view, where the penguin waits to be caught.
constexpr float PenguinWaitingHeight = -15;

// Destroys the whole object, not just the component, and empties the reference, so that later null
// checks hold. An empty reference is accepted.
template <class T>
void DestroyAndForget(Ref<T>& component) {
    if (component) Destroy(component->GetObject());
    component = nullptr;
}

/// By index, because a tick may add to the list; what it adds waits for the next frame.
template <class T>
void TickAll(const std::vector<Ref<T>>& list, void (T::*tick)(float), float deltaTime) {
    const std::size_t count = list.size();
    // The list can also shrink during a tick, as when ObstacleBase_OnNeedRemove erases an entry,
    // so the present size is checked on each pass.
    for (std::size_t i = 0; i < std::min(count, list.size()); ++i) {
        if (IsLive(list[i])) std::invoke(tick, *list[i], deltaTime);
    }
}

}  // namespace

void Level::OnEnable() {
    Listen(GUIPopup::OnPopupShow, &Level::GUIPopup_OnPopupShow);
    Listen(GUIPopup::OnPopupHide, &Level::GUIPopup_OnPopupHide);
    Listen(RevivePenguin::OnHitCharacter, &Level::ReviveLaunch);
    Listen(ObstacleBase::OnNeedRemove, &Level::ObstacleBase_OnNeedRemove);
    Listen(SkinsPopup::OnChangeSkin, &Level::SkinsPopup_OnChangeSkin);
}

void Level::Update() {
    levelStateMachine->Advance(Time::UnscaledDelta());
}

bool Level::Initialize(Background* background, bool isChanged) {
    cachedBackground = background;
    if (!background) return RefuseToPlay("background");

    // The camera is made on the first call only. A call with `isChanged` uses that camera again,
    // so it must follow a call without it.
    if (!isChanged) {
        cachedCameraController = Instantiate(*cameraControllerTemplate, Vector3(0), FromAngle(0), &GetTransform());
        cachedCameraController->Initialize(nullptr);
    }
    background->InitBackground(*cachedCameraController, isChanged, nullptr);
    if (isChanged) return true;

    if (!CharacterSpawnPosition()) return RefuseToPlay("ice floe");
    CreatePenguin(StatisticsManager::ChoosingSkinType);
    // CreatePenguin returns nothing; the reference that CreateCharacter fills tells whether it
    // worked.
    if (!flyingPenguinCharacter) return RefuseToPlay("penguin");
    CreateCharacter(CharacterType::Bear, CharacterSpawnPosition());
    return true;
}

bool Level::RefuseToPlay(std::string_view missing) const {
    Log::Error("The level {} cannot start: it has no {}", GetObject().Name(), missing);
    return false;
}

Transform* Level::CharacterSpawnPosition() const {
    const StartLocation* location = BackgroundManager::Instance()->GetStartLocation();
    if (!cachedBackground || !location) return nullptr;
    const auto* floe = dynamic_cast<IceFloe*>(location->GetStartLocationObject(StartLocationObjectType::IceFloe));
    return floe ? floe->BearTransform() : nullptr;
}

Transform* Level::PenguinSpawnPosition() const {
    return cachedBackground ? &GetTransform() : nullptr;
}

void Level::CreatePenguin(SkinType skinType) {
    CreateCharacter(CharacterType::FlyingPenguin, PenguinSpawnPosition(), skinType);
    if (flyingPenguinCharacter)
        TransformExtension::SetGlobalPositionY(flyingPenguinCharacter->GetTransform(), PenguinWaitingHeight);
}

Character* Level::CreateCharacter(CharacterType type, Transform* spawnPos, std::optional<SkinType> skinType) {
    const CharactersManager& manager = *CharactersManager::Instance();
    Character* character =
        skinType ? manager.CreateCharacter(type, spawnPos, *skinType) : manager.CreateCharacter(type, spawnPos);
    if (!character) {
        Log::Error("Can't create charcter of type  = {}", EnumName(type));
        return nullptr;
    }

    // Initialised before it joins the list, so that UpdateLevel cannot tick a character that is
    // not set up.
    character->Initialize(*this);
    characters.emplace_back(character);
    // Only an empty reference is filled, so a second penguin or bear does not take the place of
    // the first. ClearLevel empties both, which lets new ones in.
    if (!flyingPenguinCharacter) flyingPenguinCharacter = dynamic_cast<FlyingPenguinCharacter*>(character);
    if (!bearCharacter) bearCharacter = dynamic_cast<CharacterBear*>(character);
    return character;
}

void Level::AddObstacle(ObstacleBase& obstacle) {
    obsatcles.emplace_back(obstacle);
}

void Level::ClearLevel() {
    DestroyAndForget(flyingPenguinCharacter);
    DestroyAndForget(bearCharacter);
    DestroyAndForget(cachedCameraController);
}

void Level::ResetLevel() {
    lockUpdateObstacle = false;
    isRecordReached = false;
    ClearLevel();
    cameraPreviousPosition = Vector3(0);
    OnRestart();
}

void Level::StartLevel() {
    if (isStarted) return;
    isStarted = true;
    isPaused = false;
    // Without any entries the distance keeps the value it had.
    if (!backgroundChangeDistance.empty())
        distanceForNextBackground = backgroundChangeDistance.front().distanceToChange;
    // Set through the method rather than the field, so that listeners hear of the return to zero.
    SetCurrentDistance(0);
    revivesMadeCount = 0;
    // The scenery's first step is therefore the camera's whole height; the backgrounds are laid out to match.
    cameraPreviousPosition = Vector3(0);
    OnStart();
}

void Level::StopLevel() {
    if (!isStarted) return;
    isStarted = false;
    isPaused = false;
    // The level may be stopped while it is paused, and PauseLevel has switched the simulation off
    // by then. Without this line physics would stay frozen after the level.
    Physics::SetSimulating(true);
    OnStop();
}

void Level::PauseLevel() {
    // A second pause changes nothing, so OnPause fires once for each real change. ResumeLevel is
    // guarded in the same way.
    if (!isStarted || isPaused) return;
    isPaused = true;
    Physics::SetSimulating(false);
    OnPause(true);
}

void Level::ResumeLevel() {
    if (!isStarted || !isPaused) return;
    isPaused = false;
    Physics::SetSimulating(true);
    OnPause(false);
}

void Level::RestartLevel() {
    // This has to come first: StartLevel returns at once while the level still counts as started.
    StopLevel();
    ResetLevel();
    StartLevel();
}

void Level::UpdateLevel(float deltaTime) {
    if (!isStarted || isPaused) return;
    // Only obstacles obey the lock. Characters are ticked during a revival as well, the lifeguard
    // among them.
    if (!lockUpdateObstacle) TickAll(obsatcles, &ObstacleBase::UpdateObstacle, deltaTime);
    TickAll(characters, &Character::UpdateCharacter, deltaTime);

    if (!cachedCameraController) return;
    const Vector3 cameraPosition = cachedCameraController->GetTransform().LocalPosition();
    // The scenery gets the movement, not the position: a camera that went from height 5 to 7 gives
    // a step of 2. What UpdateCamera changes in LateUpdateLevel therefore shows up here one frame
    // later.
    BackgroundManager::Instance()->UpdateBackgroundManager(deltaTime, cameraPosition - cameraPreviousPosition);
    cameraPreviousPosition = cameraPosition;
}

void Level::LateUpdateLevel(float deltaTime) {
    if (isStarted && !isPaused && cachedCameraController) cachedCameraController->UpdateCamera(deltaTime);
}

void Level::StartRevive(bool isSummationReviveCount) {
    auto* lifeguard = dynamic_cast<RevivePenguin*>(CreateCharacter(CharacterType::RevivePenguin, &GetTransform()));
    // Without a lifeguard nothing has changed yet: the obstacles keep moving and no revive is
    // counted.
    if (!lifeguard) return;
    lifeguard->Initialize(*this);

    // The penguin must still exist here; the reference is not checked.
    FlyingPenguinCharacter& penguin = *flyingPenguinCharacter;
    penguin.GetTransform().SetRotation(FromAngle(0));
    penguin.CachedRotationTransform().SetRotation(FromAngle(0));
    penguin.CachedCharacterAnimation().GetObject().SetActive(true);
    penguin.StripPenguin();

    lifeguard->Appear();
    // Holds until ReviveLaunch, which runs on the lifeguard's hit, or until ResetLevel.
    lockUpdateObstacle = true;
    if (isSummationReviveCount) ++revivesMadeCount;
}

void Level::ReviveLaunch() {
    // Listeners are told while the obstacles are still locked.
    OnReviveLaunched();
    lockUpdateObstacle = false;
}

bool Level::IsKillerWhaleAvailable() const {
    return StatisticsManager::IsAbilityUnlocked;
}

void Level::SetCurrentDistance(float value) {
    currentDistance = value;
    OnCurrentDistanceChanged(value);
}

float Level::CalculateResultCoin() const {
    const float worth = currentDistance * GameSettings::Instance().distanceMoneyCoeff;
    // Takes off the remainder and adds ten: 43 becomes 10 - 3 + 43 = 50. An exact multiple also
    // moves up, so 40 gives 50 and a distance of zero gives 10.
    return 10 - std::fmod(worth, 10.0f) + worth;
}

void Level::ObstacleBase_OnNeedRemove(ObstacleBase& obstacle) {
    // Erased before the object is destroyed, so this path leaves no empty entry in the list.
    std::erase(obsatcles, &obstacle);
    Destroy(obstacle.GetObject());
}

void Level::SkinsPopup_OnChangeSkin(SkinType skinType) {
    // With no penguin yet, one is made in the new skin. Otherwise the present one is changed in
    // place, and a type without skin info leaves him as he is.
    if (!flyingPenguinCharacter) {
        CreatePenguin(skinType);
    } else if (const SkinInfo* skin = CharactersManager::Instance()->GetSkinInfo(skinType)) {
        flyingPenguinCharacter->SetSkin(*skin);
        flyingPenguinCharacter->CachedAnimatorHandler().SetTrigger(
            AnimatorParametersKeys::PenguinKeys::SKIN_CHANGE_TRIGGER);
    }
}

void Level::GUIPopup_OnPopupHide(GUIPopup& popup) {
    // Other popups do not resume the level when they close.
    if (popup.TypePopup() != PopupType::AbilityTutorial) return;
    ResumeLevel();
    cachedCameraController->FadeCamera(CharacterLayer::ThrowLessonFade, CharacterLayer::Name);
}
