/*
 * Runs the throw from the catch to the launch. CatchPenguin starts the catch clip, and its
 * completion moves the bear to the Rotate state. Swipe events do the rest: the start shows the
 * arrow and a timer begins, each change recomputes aim and pull, and the finish launches or
 * resets. The handlers share power, snap and canLaunch, and all three return at once unless the
 * level's state has set isAvailable. A tutorial throw adds a second arrow and launches only while
 * the aim is snapped to it.
 */
#include "flight/characters/CharacterBear.h"

#include "audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "flight/CharacterLayer.h"
#include "flight/Heading.h"
#include "flight/aiming/PenguinArrow.h"
#include "flight/animation/AnimatorHandler.h"
#include "flight/animation/AnimatorParametersKeys.h"
#include "flight/camera/CameraController.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/app/GameManager.h"
#include "frame/app/Scheduler.h"
#include "frame/util/TransformExtension.h"
#include "gui/core/GUIManager.h"
#include "levels/GameSettings.h"
#include "levels/StageLevel.h"
#include "levels/match/StageLevelStateMachineState.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/vibration/VibrationType.h"
#include "screens/hud/UniversalScreen.h"

REGISTER(CharacterBear)

using namespace AnimatorParametersKeys;

namespace {

constexpr float MAX_ANIMATION_ANGLE = 45;  // The aim at which his lean clip ends.
constexpr float MinSwipeTime = 0.52f;      // Longer than the catch.
constexpr float LaunchDelay = 0.1f;
constexpr float SnapsPerSecond = 10;
constexpr float SnapGrowthPerSecond = 2.5f;

}  // namespace

void CharacterBear::OnLoaded() {
    // The pull is the swipe's length divided by this value, so zero or less is refused at load,
    // before a swipe can use it.
    if (maxSwipeDistance <= 0) throw std::invalid_argument("a full pull needs a length");
}

void CharacterBear::Awake() {
    // Made once and reused for each swipe. The tutorial's arrow is made only when a lesson first
    // needs it.
    throwPointer = CreatePointer();
}

void CharacterBear::OnEnable() {
    AnimatorHandler& handler = CachedAnimatorHandler();
    Listen(handler.OnAnimationComplete, &CharacterBear::CharacterAnimatorHandler_OnAnimationComplete);
    Listen(handler.GetSkeletonAnimation().OnEvent, &CharacterBear::SkeletonAnimation_OnEvent);
    Listen(UniversalScreen::OnSwipeStarted, &CharacterBear::UniversalScreen_OnSwipeStarted);
    Listen(UniversalScreen::OnSwipeFinished, &CharacterBear::UniversalScreen_OnSwipeFinished);
    Listen(UniversalScreen::OnSwipeChanged, &CharacterBear::UniversalScreen_OnSwipeChanged);
    Listen(StageLevelStateMachineState::OnLevelStateEnter, [this](StageLevelStates state) {
        isAvailable = state == StageLevelStates::MainMenu || state == StageLevelStates::Aiming;
    });
    // Closing this popup raises the same event as ShowThrowTutorial does.
    Listen(GUIPopup::OnPopupHide, [](const GUIPopup& popup) {
        if (popup.TypePopup() == PopupType::AbilityTutorial) OnThrowTutorialStarted();
    });
}

void CharacterBear::Initialize(Level& level) {
    Character::Initialize(level);
    const auto* stageLevel = dynamic_cast<StageLevel*>(&level);
    // A level that is not a StageLevel counts as a normal start.
    const bool isInSky = stageLevel && stageLevel->CurrentStageInfo().startLocationType == StartLocationType::Sky;
    const auto info = std::ranges::find(infos, isInSky ? BearControllerType::Sky : BearControllerType::Normal,
                                        &BearControllerInfo::controllerType);
    // Without an entry for this start, the animator keeps the graph it has.
    if (info != infos.end()) CachedAnimatorHandler().CurrentAnimator().SetGraph(info->controller);
    CachedAnimatorHandler().SetBool(CharacterKeys::INITIALIZED_BOOL, true);
}

void CharacterBear::UpdateCharacter(float deltaTime) {
    Character::UpdateCharacter(deltaTime);
    // The timer advances only with the level's tick, so the minimum swipe time stands still while
    // the bear isn't updated.
    swipeTimer.Update(deltaTime);
    PlayVibration();
}

/// The harder the pull, the faster the buzz.
void CharacterBear::PlayVibration() const {
    if (power <= 0 || !isSwipeStarted) return;
    // The interval in frames shrinks with the pull: 55 at half power, 10 at full.
    if (Time::FrameCount() % ToInt(Lerp(100.0f, 10, power)) == 0)
        GameManager::PlayVibration(VibrationType::ImpactLight);
}

void CharacterBear::CatchPenguin() {
    CachedAnimatorHandler().SetTrigger(BearKeys::TAKE_PENGUIN_TRIGGER);
    CachedAnimatorHandler().SetInt(BearKeys::TAKE_PENGUIN_TYPE_INT, 1);
    // The level must already have its flying penguin, as the result is used unchecked.
    CachedLevel().GetFlyingPenguinCharacter()->PrepareToCatch();
    CachedCharacterAnimation().SetSortingLayer(CharacterLayer::Name);
    // Holds until LaunchCharacter sets the usual order again.
    CachedCharacterAnimation().SetSortingOrder(CharacterLayer::HoldingBear);
}

void CharacterBear::RotatePenguin() {
    currentCharacterState = CharacterBearState::Rotate;
    GUIManager::InputEnable(this);
    CachedAnimatorHandler().SetTrigger(BearKeys::BEGIN_ROTATE_TRIGGER);
    OnBeginRotate();
}

PenguinArrow& CharacterBear::CreatePointer() {
    PenguinArrow& arrow = Instantiate(*throwPointerTemplate, tutorialTransform.Get());
    arrow.Initialize();
    return arrow;
}

void CharacterBear::UniversalScreen_OnSwipeStarted(Vector2 startPosition) {
    if (!isAvailable) return;
    // Read once at the start, so the finish and the launch judge this swipe by the same answer,
    // even when the statistics change in between.
    isFirstLaunch = !StatisticsManager::IsSecondTutorialPhaseComplete();
    isSwipeStarted = true;
    startSwipePosition = startPosition;
    swipeTimer = Timer(MinSwipeTime);
    // Until this timer or the end of the catch clip has set canLaunch, a release only resets the
    // swipe.
    swipeTimer.Start([this] { canLaunch = true; });

    throwPointer->Show(true);
    throwPointer->UpdateArrow(0, 0);
    if (isFirstLaunch && !tutorialPointer) ShowThrowTutorial();
    OnThrowStarted();
}

float CharacterBear::LessonAim() {
    const GameSettings& settings = GameSettings::Instance();
    return StatisticsManager::IsFirstTutorialPhaseComplete() ? settings.secondTutorialThrowAngle
                                                             : settings.firstTutorialThrowAngle;
}

void CharacterBear::ShowThrowTutorial() {
    angle = LessonAim();
    tutorialPointer = CreatePointer();
    // Arrows count angles the opposite way to aims, so an aim of 15 is drawn at -15. The 1 is a
    // full pull.
    tutorialPointer->UpdateArrow(-angle, 1);
    tutorialPointer->Show(true);
    tutorialPointer->SetColor(targetPointerColor);
    // The player's own arrow lies on top of the one that it has to match.
    TransformExtension::SetLocalPositionZ(tutorialPointer->GetTransform(), 1);
    OnThrowTutorialStarted();
}

void CharacterBear::UniversalScreen_OnSwipeChanged(Vector2 newPosition) {
    if (!isAvailable) return;
    // Points from the finger back to the start, as with a slingshot: from (500, 800) to (500, 500)
    // it is (0, 300), which is a power of 0.3 when maxSwipeDistance is 1000.
    const Vector2 stretch = startSwipePosition - newPosition;
    // With a limit of 20, an aim of 30 becomes 20.
    const float aim = Clamp(-HeadingOf(stretch), -maxSwipeAngle, maxSwipeAngle);

    UpdateThrowTutorial(aim);
    isTooWeak = glm::length(stretch) < minSwipeDistance;
    power = glm::length(stretch) / maxSwipeDistance;

    if (snap) {
        // While snapped, listeners get a straight lean and a full pull in place of the finger's
        // own values.
        OnSwipeChanged(0.5f, 1, false);
        UpdateSnap();
    } else {
        // An aim of 0 gives 0.5, and 20 gives 65 / 90, about 0.72.
        OnSwipeChanged(InverseLerp(-MAX_ANIMATION_ANGLE, MAX_ANIMATION_ANGLE, aim), power, false);
        throwPointer->UpdateArrow(-aim, power);
    }
}

void CharacterBear::UpdateThrowTutorial(float currentAngle) {
    // Lessons match only after the catch, and only once their arrow exists.
    if (currentCharacterState != CharacterBearState::Rotate || !tutorialPointer) return;
    tutorialPointer->GetTransform().SetRotation(FromAngle(-angle));

    if (std::abs(currentAngle - angle) <= magnetMinAngle && power >= magnetMinPower) {
        // A snap that is already running is kept, so its glide goes on instead of starting over
        // with each change.
        if (!snap) snap = {.startAngle = throwPointer->Angle(), .power = power};
    } else {
        // Leaving the margin ends the snap and brings back the arrow that UpdateSnap may have
        // hidden.
        snap.reset();
        tutorialPointer->GetObject().SetActive(true);
        tutorialPointer->SetColor(targetPointerColor);
    }
}

void CharacterBear::UpdateSnap() {
    snap->power += Time::Delta() * SnapGrowthPerSecond;
    // Turns the shorter way round: from -10 towards a target of -15, half the progress gives
    // -12.5. Progress is clamped, so the arrow rests on the target once it arrives.
    throwPointer->UpdateArrow(snap->startAngle + DeltaAngle(snap->startAngle, -angle) * Clamp01(snap->progress),
                              snap->power);
    // Added after drawing, so the first step still shows the start angle. At 10 per second the
    // glide takes about a tenth of a second.
    snap->progress += Time::Delta() * SnapsPerSecond;
    if (snap->progress > 1) {
        // From here the player's arrow stands alone, in the lesson's colour.
        tutorialPointer->GetObject().SetActive(false);
        throwPointer->SetColor(throwTutorialColor);
    }
}

void CharacterBear::UniversalScreen_OnSwipeFinished() {
    if (!isAvailable) return;
    isSwipeStarted = false;

    if (!canLaunch) {
        ResetSwipe();
    } else if (isFirstLaunch && snap) {
        LaunchCharacter();
        StatisticsManager::TutorialPhaseStart();
        CachedLevel().CachedCameraController()->UnfadeCamera();
    } else if (!isFirstLaunch && !isTooWeak) {
        StatisticsManager::TutorialPhaseStart();
        LaunchCharacter();
    } else {
        // Resets first, so listeners hear OnThrowStopped before OnWeakSwipe.
        ResetSwipe();
        OnWeakSwipe();
    }
}

void CharacterBear::ResetSwipe() {
    isSwipeStarted = false;
    power = 0;
    OnSwipeChanged(0.5f, 0, true);
    if (throwPointer->IsShowing()) throwPointer->Hide(false);
    OnThrowStopped();
}

void CharacterBear::LaunchCharacter() {
    // A lesson throws exactly along its own arrow, even if the player's is still gliding towards
    // it.
    const float throwAngle = (isFirstLaunch ? tutorialPointer : throwPointer)->Angle();
    const Vector2 launchVelocity = DirectionOf(throwAngle) * throwPower;

    GameManager::PlayVibration(VibrationType::Peek);
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Bear::WHOOSH_SWISH_SMALL);
    CachedAnimatorHandler().SetFloat(BearKeys::THROW_ANGLE_FLOAT, throwAngle);
    AudioManager::StopAudioWithKey(AudioKeys::InGame::Bear::PUSHING, 0);
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Bear::THROW);

    throwPointer->GetObject().SetActive(false);
    if (tutorialPointer) tutorialPointer->GetObject().SetActive(false);
    CachedCharacterAnimation().SetSortingOrder(CharacterLayer::Usual);
    // A pause between the release and the launch would stop nothing: the penguin would fly on behind the popup.
    GUIManager::InputDisable(this);
    // Captures the velocity by value, so it stays as it was at the release whatever happens to the
    // arrows during the delay.
    const auto launch = [this, launchVelocity] {
        GUIManager::InputEnable(this);
        OnCharacterLaunch(launchVelocity);
    };
    Scheduler::Instance()->CallMethodWithDelay(this, launch, LaunchDelay);
}

void CharacterBear::CharacterAnimatorHandler_OnAnimationComplete(const TrackEntry& entry) {
    const std::string& name = entry.Name();
    // Both names of a clip lead to the same step.
    if (name == "take_penguin" || name == "z_take_penguin") {
        RotatePenguin();
        // The end of the catch permits a launch even if the swipe timer is still running.
        canLaunch = true;
    } else if (name == "launch_end" || name == "z_launch_end") {
        CachedAnimatorHandler().SetTrigger(BearKeys::STOP_ROTATE_TRIGGER);
    }
}

void CharacterBear::SkeletonAnimation_OnEvent(const TrackEntry&, const AnimationEvent& event) {
    // No early exit: several entries may share an event name, and each of them plays.
    for (const EffectForAnimationEventInfo& effect : effectsForEvents) {
        if (effect.eventName != event.name) continue;
        ParticleSystemManager::Instance()->PlaySystemOnce(effect.effectKey, effect.transform.Get());
    }
    for (const AudioInfoBear& audio : audioForEvents) {
        if (audio.eventName == event.name) AudioManager::PlayAudioWithKey(audio.audioKey);
    }
}
