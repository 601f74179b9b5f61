/*
 * Holds time still until the player flings along an arrow that points at a target. A touch starts
 * slowing time to 0 and hands over BeginLesson, which puts up the target arrow and sets isEntered.
 * While that flag is set, UpdateObstacle compares the two arrows and ShowMatch shows and stores
 * the result. AbilityBase_OnAbilityUsed reads that result when a fling comes: a match ends the
 * lesson, anything else leaves it running.
 */
#include "flight/obstacles/tutorials/ObstacleFlyTutorial.h"

#include "flight/CharacterLayer.h"
#include "flight/Heading.h"
#include "flight/TimePriority.h"
#include "flight/aiming/PenguinArrow.h"
#include "flight/aiming/SlingshotAbility.h"
#include "flight/camera/CameraController.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "frame/app/GameManager.h"
#include "frame/app/Scheduler.h"
#include "frame/data/json/JsonConvert.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/vibration/VibrationType.h"
#include "services/analytics/AnalyticsKeys.h"

REGISTER(ObstacleFlyTutorial)

using namespace AnalyticsKeys;

namespace {

// Allowed to either side, ends included: for a target at 90, both 85 and 95 pass.
constexpr float AngleTolerance = 5;
// Must be exceeded; a fill of exactly 0.7 is not enough.
constexpr float MinFillPower = 0.7f;
constexpr float RampTime = 0.2f;
constexpr float CompletionDelay = 0.1f;

CameraController& LevelCamera() {
    // Needs a current level that has a camera controller.
    return *LevelsManager::CurrentLevel()->CachedCameraController();
}

}  // namespace

void ObstacleFlyTutorial::OnEnable() {
    Listen(AbilityBase::OnAbilityUsed, &ObstacleFlyTutorial::AbilityBase_OnAbilityUsed);
    Listen(SlingshotAbility::OnAbilitySwipeChanged,
           [this](float, float fillPower, bool) { currentFillPower = fillPower; });
}

void ObstacleFlyTutorial::ProcessCollision(FlyingPenguinCharacter* character,
                                           const CollisionObjectInfo& collisionInfo) {
    ObstacleBase::ProcessCollision(character, collisionInfo);
    if (!character) return;
    pupil = character;
    // The lesson works only with the slingshot: a cast to a reference throws std::bad_cast for any
    // other ability.
    penguinArraw = dynamic_cast<SlingshotAbility&>(character->CharacterAbility()).GetPenguinArrow();
    // The pupil and its arrow must be set before this call, because BeginLesson and the updates
    // after it use them.
    GameManager::ChangeTimeScale(0, RampTime, {}, TimePriority::Lesson, true,
                                 Bind(this, &ObstacleFlyTutorial::BeginLesson));
}

void ObstacleFlyTutorial::BeginLesson() {
    isEntered = true;
    const Vector2 from = pupil->GetTransform().Position();
    // Reused while it exists. The end of a lesson destroys it and clears the pointer, so a later
    // lesson makes a new one.
    if (!targetArraw) targetArraw = Instantiate(*throwPointerTemplate, &GetTransform());
    targetArraw->GetTransform().SetPosition({from, 0});
    targetArraw->Initialize();
    // Measured from where the pupil is now, not from this obstacle, so the arrow is right wherever
    // the touch took place.
    targetArraw->UpdateArrow(HeadingOf(Vector2(targetTransform->Position()) - from), 1);
    targetArraw->Show(true);
    targetArraw->SetColor(targetColor);
    LevelCamera().FadeCamera(CharacterLayer::FlingLessonFade, CharacterLayer::Name);
    OnFlyTutorialEnter(targetArraw->Angle());
}

void ObstacleFlyTutorial::UpdateObstacle(float deltaTime) {
    ObstacleBase::UpdateObstacle(deltaTime);
    if (!isEntered) return;

    const float error = std::abs(DeltaAngle(penguinArraw->Angle(), targetArraw->Angle()));
    const bool isGood = error <= AngleTolerance && currentFillPower > MinFillPower;
    // isGoodAngle still holds the previous update's result, so the vibration comes once on
    // entering a match and not at every update during it. ShowMatch overwrites the flag and must
    // therefore come after.
    if (isGood && !isGoodAngle) GameManager::PlayVibration(VibrationType::ImpactLight);
    ShowMatch(isGood);
}

/// On a match the two arrows become one.
void ObstacleFlyTutorial::ShowMatch(bool isGood) {
    isGoodAngle = isGood;
    // Runs at every update of the lesson, so the penguin's arrow returns as soon as the match is
    // lost.
    penguinArraw->GetObject().SetActive(!isGood);
    penguinArraw->SetColor(isGood ? goodTutorialColor : defaultTutorialColor);
    targetArraw->SetColor(isGood ? goodTutorialColor : targetColor);
}

void ObstacleFlyTutorial::AbilityBase_OnAbilityUsed() {
    // The event belongs to all abilities, so flings made outside this lesson arrive here too.
    if (!isEntered) return;
    StatisticsManager::SendAnalytics(EngineAnalitics::TUTORIAL_TRACE_USE,
                                     {{ParametersKeys::VALUE, isGoodAngle ? 1 : 0}});
    // A fling off the mark has been reported as 0, and the lesson goes on with its arrow in place.
    if (!isGoodAngle) return;

    GameManager::ChangeTimeScale(1, RampTime, {}, TimePriority::Lowest, true);
    LevelCamera().UnfadeCamera();
    // Brings back the penguin's arrow and its usual colour, and resets the match. It must come
    // before the target arrow is destroyed, because it colours that one too.
    ShowMatch(false);
    Destroy(targetArraw->GetObject());
    targetArraw = nullptr;
    // From here on updates stop before they reach targetArraw, which is now null.
    isEntered = false;
    // Not at once: the fling that is under way must still go along the arrow.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [] { OnFlyTutorialComplete(); }, CompletionDelay);
}

void ObstacleFlyTutorial::Deserialize(std::string_view jsonString) {
    // Read whole, once: the editor reads every record strictly, and a part of it would have keys to spare.
    if (const auto description = JsonConvert::DeserializeObject<FlyTutorialDescription>(jsonString)) {
        Apply(*description);
        // The record holds x and y only, so z becomes 0. The position is local, as Serialize reads
        // it.
        targetTransform->SetLocalPosition({description->targetPosition, 0});
    }
}

std::string ObstacleFlyTutorial::Serialize() const {
    return JsonConvert::SerializeObject(FlyTutorialDescription{CurrentDescription(), targetTransform->LocalPosition()});
}
