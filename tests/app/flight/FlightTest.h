#pragma once

#include <gmock/gmock.h>

#include "engine/host/EngineAnalytics.h"
#include "engine/storage/PlayerStore.h"
#include "flight/camera/CameraController.h"
#include "flight/characters/CharacterBear.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/obstacles/ObstacleBase.h"
#include "frame/data/json/JsonConvert.h"
#include "harness/MenuGameTest.h"
#include "levels/StageLevel.h"
#include "levels/format/ObstacleDescription.h"

class ConsumableObject;
enum class ConsumablesType;

/// The real game for a player who is past the tutorial, on a stage that has been emptied down to two side walls.
/// Swipes go straight to the HUD's events, so that no popup of the menu gets in the way.
class FlightTest : public MenuGameTest {
protected:
    static constexpr float WallFace = 5.5f;

    FlightTest();

    /// Of the three.
    static void SetTutorialPhasesDone(int count);
    /// Runs to the menu and clears the stage.
    void Start();
    /// Start, and a throw straight up.
    void StartFlying();
    void Throw();

    /// Touches the screen, and pulls back so as to aim along `stretch`, in pixels.
    void Aim(Vector2 stretch, double seconds = 0.1);
    void AimOn(Vector2 stretch, double seconds = 0.1);
    static void Release();
    /// Puts the flying penguin there at that velocity.
    static void Shoot(Vector2 from, Vector2 velocity);

    static Ref<ObstacleBase> Add(const ObstacleDescription& description);
    static Ref<ObstacleBase> Add(ObstacleTypes type, Vector2 position, float angle = 0, std::string record = "");
    static Ref<ObstacleBase> AddWall(Rect area);
    static std::string Json(const auto& record) { return JsonConvert::SerializeObject(record); }

    static StageLevel& Stage();
    static FlyingPenguinCharacter& Penguin() { return *Stage().GetFlyingPenguinCharacter(); }
    static CameraController& View() { return *Stage().CachedCameraController(); }
    static ConsumableObject& Consumable(ConsumablesType type);
    static Vector2 Position() { return Penguin().GetTransform().Position(); }
    static Vector2 Velocity() { return Penguin().CharacterVelocity(); }
    static bool IsDead() { return Penguin().CurrentFlyingPenguinState() == FlyingPenguinState::Dead; }
    /// The state of the object's animator.
    static std::string Pose(const Component& actor);

    /// Runs until the penguin has touched one more obstacle of that type.
    [[nodiscard]] bool RunUntilHit(ObstacleTypes type, double seconds = 3);
    /// That parameter of each such analytics event so far.
    std::vector<AnalyticsValue> Reported(std::string_view event, std::string_view parameter) const;

    std::map<ObstacleTypes, int> hits;
    std::vector<Vector2> throws;
    std::vector<Vector2> flings;
    int deaths = 0;

private:
    std::vector<AnalyticsReport> reports;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << "), not (" << expected.x << ", " << expected.y << ")";
    return glm::distance(Vector2(arg), Vector2(expected)) <= static_cast<float>(tolerance);
}
