/*
 * Plays a stage by moving a simulated finger according to what it reads from the live scene. The
 * listeners registered below keep `state` and `lessonAngle` current, and the waiting loops look at
 * them as the game runs. Play surveys the route once, throws, then alternates Coast, which waits
 * for the moment to touch, with Fling, which aims and lets go. Choose ranks candidate velocities
 * by forecast cost, and Release turns the chosen one into a drag with the hand's errors added.
 */
#include "harness/autopilot/Autopilot.h"

#include "engine/physics/RigidBody.h"
#include "flight/aiming/AbilityBase.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/obstacles/tutorials/ObstacleFlyTutorial.h"
#include "gui/core/GUIManager.h"
#include "harness/Registered.h"
#include "harness/SimulatedGame.h"
#include "harness/Trace.h"
#include "levels/GameSettings.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/match/StageLevelStateMachineState.h"
#include "meta/statistics/StatisticsManager.h"

namespace {

constexpr Vector2 Up{0, 1};
constexpr Vector2 Thumb{540, 900};
// A drag is this many pixels long for each unit of speed, so full speed takes 400 pixels.
constexpr float PixelsPerSpeed = 20;
constexpr float FullSpeed = 20;
constexpr float WidestThrow = 20;
constexpr float SlowMotion = 0.2f;
constexpr float FrameSeconds = 1.0f / SimulatedGame::FramesPerSecond;
constexpr double Patience = 120;

StageLevelStates state = StageLevelStates::None;
// Has a value only during a flying lesson, when Coast stops waiting and Fling takes the lesson's
// angle instead of choosing.
std::optional<float> lessonAngle;

const Registered<TraceListener> cues({[] {
    StageLevelStateMachineState::OnLevelStateEnter.Add([](StageLevelStates entered) { state = entered; });
    ObstacleFlyTutorial::OnFlyTutorialEnter.Add([](float angle) {
        Trace::Write("lesson begins");
        lessonAngle = angle;
    });
    ObstacleFlyTutorial::OnFlyTutorialComplete.Add([] {
        Trace::Write("lesson ends");
        lessonAngle.reset();
    });
}});

const FlyingPenguinCharacter& Penguin() {
    return *LevelsManager::CurrentLevel()->GetFlyingPenguinCharacter();
}

Vector2 PenguinPosition() {
    return Penguin().GetTransform().Position();
}

/// No further than the screen shows.
Course LookAround() {
    return Course::Read(PenguinPosition().y - 8, PenguinPosition().y + 17);
}

bool IsInControl() {
    return state == StageLevelStates::Flying && Penguin().CharacterAbility().IsAbilityAvailable();
}

// Both ends are included: 174 by 6 gives 59 directions, and four speeds make 236 candidates.
std::vector<Vector2> Fan(float widest, float step, std::initializer_list<float> speeds) {
    std::vector<Vector2> velocities;
    for (const float speed : speeds) {
        for (float angle = -widest; angle <= widest; angle += step) velocities.push_back(Rotated(Up, angle) * speed);
    }
    return velocities;
}

}  // namespace

// The generator is a copy, so that the game draws the same numbers whoever plays.
Autopilot::Autopilot(SimulatedGame& initialGame, Hand initialHand)
    : game(initialGame), hand(initialHand), random(Random::Shared()) {}

Autopilot::Outcome Autopilot::Play() {
    const auto await = [&](const char* what, const std::function<bool()>& condition) {
        if (!game.RunUntil(condition))
            throw std::runtime_error(fmt::format("the autopilot waited in vain for {}", what));
    };
    await("the menu", [] { return state == StageLevelStates::MainMenu; });
    game.Wait(1);
    // Coast and Choose dereference the route without a check, so it must exist before the throw.
    route = RouteMap::Survey();

    Throw();
    await("the throw", [] { return state == StageLevelStates::Flying; });
    const double start = Time::RealNow();
    Outcome outcome;
    for (Coast(); IsInControl() && Time::RealNow() - start < Patience; Coast()) {
        Fling();
        ++outcome.flings;
    }
    outcome.seconds = Time::RealNow() - start;
    outcome.height = PenguinPosition().y;
    // Still being in control means that the patience ran out: the outcome stays not won, and no
    // result is awaited.
    if (IsInControl()) return outcome;

    await("the flight's end", [] { return state != StageLevelStates::Flying; });
    if (state == StageLevelStates::Revive) game.Tap("Close");
    await("the result", [] { return state == StageLevelStates::ResultWin || state == StageLevelStates::ResultLose; });
    outcome.isWon = state == StageLevelStates::ResultWin;
    return outcome;
}

void Autopilot::Throw() {
    game.Down(Thumb);
    game.Wait(0.8f);
    if (GUIManager::ActivePopup()) {  // The very first touch brings up a picture of how to throw.
        game.Up();
        game.Tap("Ok");
        game.Until("popup hide AbilityTutorial");
        return Throw();
    }
    game.Move(Thumb - Up * FullSpeed * PixelsPerSpeed);
    game.Wait(0.3f);

    Vector2 velocity = Choose(Fan(WidestThrow, 2, {FullSpeed}), 1);
    // Until the second tutorial phase is complete, the tutorial's set angle replaces the choice
    // above.
    if (!StatisticsManager::IsSecondTutorialPhaseComplete()) {
        const GameSettings& settings = GameSettings::Instance();
        const bool isFirst = !StatisticsManager::IsFirstTutorialPhaseComplete();
        velocity =
            Rotated(Up, -(isFirst ? settings.firstTutorialThrowAngle : settings.secondTutorialThrowAngle)) * FullSpeed;
    }
    Release(velocity * PixelsPerSpeed);
}

/// Until it is time for the next touch, which it works out anew as the flight goes on.
void Autopilot::Coast() {
    game.Wait(hand.restTime);
    while (IsInControl() && !lessonAngle && !Penguin().IsFreezePenguinPosition()) {
        const Flight flight{PenguinPosition(), Penguin().CharacterVelocity(),
                            Penguin().CachedPenguinRigidbody().GravityScale()};
        // A touch takes effect only after the reaction and the slowed aim, so it has to start that
        // much ahead of the forecast's best moment. Half the reaction time stands for the random
        // wait in Fling.
        if (hand.onlyFlingsUp ? flight.velocity.y < 10
                              : Forecast::Of(flight, AimDrift(), LookAround(), *route).seconds <
                                    AimDrift() + hand.reactionTime / 2 + 3 * FrameSeconds)
            return;
        game.Wait(2 * FrameSeconds);
    }
}

void Autopilot::Fling() {
    static const std::vector<Vector2> Flings = Fan(174, 6, {8, 11, 15, FullSpeed});

    game.Wait(random.Next(0.0f, hand.reactionTime));
    game.Down(Thumb);
    game.Wait(hand.aimTime);
    // For a frozen penguin, the scale of 2 also makes the forecast reject flings that run straight
    // back into slime.
    const Vector2 velocity = lessonAngle ? Rotated(Up, *lessonAngle) * FullSpeed
                                         : Choose(Flings, Penguin().IsFreezePenguinPosition() ? 2 : 1);
    Release(velocity * PixelsPerSpeed);
    // The lesson takes a moment to say that it is over.
    if (lessonAngle) game.Wait(0.3f);
}

Vector2 Autopilot::Choose(std::span<const Vector2> velocities, float gravityScale) const {
    constexpr std::size_t Finalists = 16;
    constexpr float CostOfPossibleDeath = 25;
    if (hand.onlyFlingsUp) return Up * FullSpeed;

    const Course course = LookAround();
    // Forecasts start from where the penguin should be at release: half the lateness and two
    // frames on, at the current time scale.
    const Vector2 position =
        PenguinPosition() + Penguin().CharacterVelocity() * Time::Scale() * (hand.lateness / 2 + 2 * FrameSeconds);
    const auto costOf = [&](Vector2 velocity) {
        return Forecast::Of({position, velocity, gravityScale}, hand.restTime + AimDrift(), course, *route).cost;
    };

    std::vector<std::pair<float, Vector2>> ranking;
    for (const Vector2& velocity : velocities) ranking.emplace_back(costOf(velocity), velocity);
    std::ranges::stable_sort(ranking, {}, [](const auto& entry) { return entry.first; });
    ranking.resize(std::min(Finalists, ranking.size()));

    // Of the best, the one that forgives a miss.
    for (auto& [cost, velocity] : ranking) {
        // A miss to either side adds its own cost, capped at 25 above the candidate's, so a deadly
        // neighbour counts against a fling without ruling it out. With a cost of 40, one deadly
        // side and 42 on the other, the sum is 40 + 65 + 42 = 147.
        const float limit = cost + CostOfPossibleDeath;
        for (const float side : {-1.0f, 1.0f}) {
            cost += std::min(costOf(Rotated(velocity, side * std::max(hand.aimError * 0.7f, 1.5f))), limit);
        }
    }
    return std::ranges::min(ranking, {}, [](const auto& entry) { return entry.first; }).second;
}

float Autopilot::AimDrift() const {
    // Time takes about this long to slow down, and passes at some two thirds of its pace meanwhile.
    constexpr float Ramp = 0.2f;
    // In real seconds. A steady hand holds for 0.2, which is 0.13 of game time; a shaky one holds
    // for 0.6 + 0.175 = 0.775, which is 0.13 + 0.575 * 0.25, about 0.27.
    const float held = hand.aimTime + hand.lateness / 2;
    return std::min(held, Ramp) * 0.65f + std::max(held - Ramp, 0.0f) * (SlowMotion + 0.05f);
}

void Autopilot::Release(Vector2 pull) {
    // The finger drags opposite to the flight. The error turns the pull but keeps its length, so
    // the speed is as chosen.
    game.Move(Thumb - Rotated(pull, random.Next(-hand.aimError, hand.aimError)));
    game.Wait(random.Next(0.0f, hand.lateness) + FrameSeconds);
    game.Up();
}
