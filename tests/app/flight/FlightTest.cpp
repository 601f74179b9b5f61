/*
 * Drives a running game through swipe events and records what it answers. The constructor hooks
 * listeners that append to or count in the fixture's lists, so a test reads totals gathered since
 * it was built. Start has to run first, because it reaches the menu and swaps the stage's
 * obstacles for two walls. After that a swipe is Aim, optionally AimOn, then Release, while Shoot
 * skips the swipe and places the penguin directly.
 */
#include "app/flight/FlightTest.h"

#include "engine/animation/Animator.h"
#include "flight/aiming/SlingshotAbility.h"
#include "flight/consumables/ConsumablesManager.h"
#include "levels/LevelsManager.h"
#include "levels/building/LevelsCreaterManager.h"
#include "levels/format/BackgroundFormInfo.h"
#include "screens/hud/UniversalScreen.h"

namespace {

// Where the finger goes down. AimOn subtracts the stretch from it, so {0, 300} drags the finger to
// {540, 700}.
constexpr Vector2 TouchPoint{540, 1000};

}  // namespace

FlightTest::FlightTest() {
    PlayerStore::SetString("stage_level_id", "tutorial_1");

    EngineAnalytics::OnReport.Add([this](const AnalyticsReport& report) { reports.push_back(report); });
    ObstacleBase::OnCollision.Add([this](const ObstacleBase& obstacle) { ++hits[obstacle.GetObstacleType()]; });
    CharacterBear::OnCharacterLaunch.Add([this](Vector2 velocity) { throws.push_back(velocity); });
    SlingshotAbility::OnChangePower.Add([this](Vector2 velocity) { flings.push_back(velocity); });
    FlyingPenguinCharacter::OnCharacterDeath.Add([this] { ++deaths; });
}

// The phases are cumulative: 1 stores true, false, false and 3 stores true three times.
void FlightTest::SetTutorialPhasesDone(int count) {
    PlayerStore::SetInt("is_first_tutorial_phase_complete", count >= 1);
    PlayerStore::SetInt("is_second_tutorial_phase_complete", count >= 2);
    PlayerStore::SetInt("is_third_tutorial_phase_complete", count >= 3);
}

void FlightTest::Start() {
    Until("state MainMenu");
    EngineAnalytics::SetEnabled(true);
    for (const Ref<ObstacleBase>& obstacle : Stage().Obstacles()) {
        if (obstacle) Destroy(obstacle->GetObject());
    }
    // The inner faces lie at x = 5.5 and x = -5.5, and both walls run from y = -16 up to 284.
    AddWall({WallFace, -16, 2.5f, 300});
    AddWall({-WallFace - 2.5f, -16, 2.5f, 300});
    Wait(0.5);
}

void FlightTest::StartFlying() {
    Start();
    Throw();
}

void FlightTest::Throw() {
    // Held for 0.7 s because right after Start a pull of 0.3 s does not throw yet.
    Aim({0, 300}, 0.7);
    Release();
    Until("state Flying");
}

void FlightTest::Aim(Vector2 stretch, double seconds) {
    UniversalScreen::OnSwipeStarted(TouchPoint);
    AimOn(stretch, seconds);
}

void FlightTest::AimOn(Vector2 stretch, double seconds) {
    // A fraction of a frame counts as a whole one, so even 0.01 s runs one frame.
    for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
        UniversalScreen::OnSwipeChanged(TouchPoint - stretch);
        Frame();
    }
}

void FlightTest::Release() {
    // Runs no frame, so a check right after it sees what the event itself did, before gravity
    // acts.
    UniversalScreen::OnSwipeFinished();
}

void FlightTest::Shoot(Vector2 from, Vector2 velocity) {
    Transform& transform = Penguin().GetTransform();
    transform.SetPosition({from, transform.Position().z});
    Penguin().SetCharacterVelocity(velocity);
    // The camera moves along at once, since a penguin too far below the view dies.
    View().SetCameraPosition({0, from.y + 4, View().GetTransform().Position().z}, 0);
}

Ref<ObstacleBase> FlightTest::Add(const ObstacleDescription& description) {
    return LevelsCreaterManager::Instance()->BuildObstacle(description, Stage().GetTransform(), true);
}

Ref<ObstacleBase> FlightTest::Add(ObstacleTypes type, Vector2 position, float angle, std::string record) {
    return Add({.position = {position, 0},
                .rotation = {0, 0, angle},
                .obstacleTypes = type,
                .additionalInfo = std::move(record)});
}

Ref<ObstacleBase> FlightTest::AddWall(Rect area) {
    // The corners run clockwise from the lower left. The outline repeats the first to close
    // itself, and the two triangles share the diagonal from a to c.
    const Vector2 a = area.Min(), c = area.Max(), b{a.x, c.y}, d{c.x, a.y};
    const FormInfo shape{.vertexes = {{a, 0}, {b, 0}, {c, 0}, {d, 0}},
                         .colliderVertexes = {a, b, c, d, a},
                         .triangles = {0, 1, 2, 0, 2, 3},
                         .uvs = {a, b, c, d}};
    return Add(ObstacleTypes::BackgroundForm, Vector2(0), 0, Json(BackgroundFormInfo{shape, {}}));
}

StageLevel& FlightTest::Stage() {
    return *LevelsManager::CurrentStageLevel();
}

ConsumableObject& FlightTest::Consumable(ConsumablesType type) {
    return *Ref(ConsumablesManager::Instance()->Find(type));
}

std::string FlightTest::Pose(const Component& actor) {
    return std::string(actor.GetComponent<Animator>()->StateName());
}

bool FlightTest::RunUntilHit(ObstacleTypes type, double seconds) {
    // The count is taken when the lambda is made, so earlier hits do not satisfy it. A type not
    // hit yet starts from 0.
    return RunUntil([this, type, before = hits[type]] { return hits[type] > before; }, seconds);
}

std::vector<AnalyticsValue> FlightTest::Reported(std::string_view event, std::string_view parameter) const {
    std::vector<AnalyticsValue> values;
    for (const AnalyticsReport& report : reports) {
        for (const auto& [name, value] : report.parameters) {
            if (report.name == event && name == parameter) values.push_back(value);
        }
    }
    return values;
}
