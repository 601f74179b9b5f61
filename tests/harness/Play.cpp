/*
 * Builds longer moves from SimulatedGame's touches and waits. EnterMenu, Throw and Climb wait for
 * a trace line or a condition, and throw if it does not come in time, while BuildStage works on
 * the levels directly and runs no frame.
 */
#include "harness/Play.h"

#include "engine/physics/Collider2D.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/obstacles/ObstacleFinish.h"
#include "harness/ReturningPlayer.h"
#include "levels/LevelsManager.h"
#include "levels/StageLevel.h"

void Play::EnterMenu(SimulatedGame& game) {
    PresetReturningPlayer();
    game.Until("state MainMenu");
    game.Wait(1);
}

void Play::BuildStage(const std::string& id) {
    LevelsManager::CurrentStageLevelID() = id;
    LevelsManager::Instance()->StopLevel();
    LevelsManager::Instance()->CreateNewStageLevel();
}

void Play::Throw(SimulatedGame& game) {
    game.Down({540, 900});
    game.Until("state Aiming");
    game.Wait(0.6);
    game.Move({540, 400});
    game.Wait(0.2);
    game.Up();
    game.Until("state Flying");
}

void Play::Climb(SimulatedGame& game) {
    constexpr float Speed = 20;
    const float top = Scene::FindAll<ObstacleFinish>().at(0)->GetTransform().Position().y - 3;
    Throw(game);
    FlyingPenguinCharacter& penguin = *LevelsManager::CurrentLevel()->GetFlyingPenguinCharacter();
    const std::vector<Collider2D*> colliders = penguin.GetObject().GetComponentsInChildren<Collider2D>();
    // With its colliders off the penguin passes through what is in the way; they come back on
    // three units below the finish.
    for (Collider2D* collider : colliders) collider->SetEnabled(false);
    const auto isAtTheTop = [&] {
        // Set again before each frame, so nothing that a frame does to the velocity adds up.
        penguin.SetCharacterVelocity({0, Speed});
        return penguin.GetTransform().Position().y > top;
    };
    if (!game.RunUntil(isAtTheTop, 120)) throw std::runtime_error("the penguin never got to the top");
    for (Collider2D* collider : colliders) collider->SetEnabled(true);
}
