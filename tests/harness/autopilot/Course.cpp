/*
 * Turns the live level into plain geometry with a short future, which can be queried without
 * moving anything in the scene. Read walks the obstacles, ThingsOf splits each into things with
 * one surface and one movement, and strokes outside the height window are dropped. Strokes stay
 * where they are now: for a later step, Nearest rewinds the queried point by the thing's shift and
 * measures against the present strokes.
 */
#include "harness/autopilot/Course.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "flight/camera/CameraController.h"
#include "flight/obstacles/ObstacleTrampoline.h"
#include "flight/obstacles/gun/Cannonball.h"
#include "flight/obstacles/movement/ObstacleBehaviourMove.h"
#include "flight/obstacles/movement/ObstacleBehaviourRotate.h"
#include "frame/data/json/JsonConvert.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/authoring/Outline.h"

namespace {

using Surface = Course::Surface;

/// A shell can appear at any moment, and would be this far out before anyone could dodge it.
constexpr float MuzzleReach = 3;
constexpr float PenguinRadius = 0.55f;

// A collider of another kind yields no strokes, and Read drops a thing without strokes.
std::vector<Course::Stroke> StrokesOf(const Collider2D& collider) {
    const auto world = [&](Vector2 point) {
        return Vector2(collider.GetTransform().ToWorld({point + collider.Offset(), 0}));
    };
    std::vector<Vector2> line;
    float radius = 0;
    if (const auto* edge = dynamic_cast<const EdgeCollider2D*>(&collider)) {
        line = edge->Points();
    } else if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        const Vector2 half = box->Size() / 2.0f;
        line = {-half, {-half.x, half.y}, half, {half.x, -half.y}, -half};
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider2D*>(&collider)) {
        radius = std::min(capsule->Size().x, capsule->Size().y) / 2;
        // The ends of the capsule's axis: a size of 2 by 6 has radius 1 and runs from (0, 2) to
        // (0, -2).
        line = {capsule->Size() / 2.0f - radius, radius - capsule->Size() / 2.0f};
    } else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        radius = circle->Radius();
        // Two equal points make one stroke of zero length, which its radius turns into a circle.
        line = {Vector2(0), Vector2(0)};
    }

    std::vector<Course::Stroke> strokes;
    for (std::size_t i = 1; i < line.size(); ++i) strokes.push_back({world(line[i - 1]), world(line[i]), radius});
    return strokes;
}

Surface SurfaceOf(ObstacleTypes type) {
    switch (type) {
        case ObstacleTypes::Spikes: return Surface::Deadly;
        case ObstacleTypes::StickyWall: return Surface::Slime;
        case ObstacleTypes::SnowPlatform: return Surface::Snow;
        case ObstacleTypes::Trampoline: return Surface::Trampoline;
        default: return Surface::Wall;
    }
}

Rect BoundsOf(const std::vector<Course::Stroke>& strokes) {
    Vector2 min = strokes.front().from, max = min;
    for (const Course::Stroke& stroke : strokes) {
        min = glm::min(min, glm::min(stroke.from, stroke.to) - stroke.radius);
        max = glm::max(max, glm::max(stroke.from, stroke.to) + stroke.radius);
    }
    return Rect::Between(min, max);
}

/// By the obstacle's own movement, or by that of the wall that it stands on.
void ReadMovement(const ObstacleBase& obstacle, float stepLength, Course::Thing& thing) {
    // Without a behaviour `shifts` stays empty, which is how IsMoving knows that a thing stands
    // still.
    const auto* behaviour = obstacle.GetObject().GetComponentInParent<ObstacleBehaviourBase>();
    if (!behaviour) return;

    Course::Shift sweep;
    if (behaviour->GetBehaviourType() == BehaviourType::Move) {
        sweep.distance = JsonConvert::DeserializeObject<BehaviourMoveInfo>(behaviour->Serialize())->moveDistance;
    } else {
        sweep.angle = JsonConvert::DeserializeObject<BehaviourRotateInfo>(behaviour->Serialize())->angle;
    }
    thing.pivot = behaviour->GetTransform().Position();
    for (int step = 0; step <= Course::Steps; ++step) {
        // The shift is the full sweep times this factor: a move of (4, 0) at 0.5 sweeps gives (2,
        // 0).
        const float sweeps = behaviour->SweepsAfter(float(step) * stepLength);
        thing.shifts.push_back({sweep.distance * sweeps, sweep.angle * sweeps});
    }
}

std::vector<Course::Thing> ThingsOf(const ObstacleBase& obstacle, float stepLength) {
    Course::Thing thing{.surface = SurfaceOf(obstacle.GetObstacleType())};
    ReadMovement(obstacle, stepLength, thing);
    if (const auto* trampoline = dynamic_cast<const ObstacleTrampoline*>(&obstacle)) {
        thing.trampolineTarget = trampoline->FinishPointTransform().Position();
        thing.trampolinePower = JsonConvert::DeserializeObject<TrampolineInfo>(obstacle.Serialize())->power;
    }

    std::vector<Course::Thing> things;
    for (const Collider2D* collider : obstacle.GetObject().GetComponentsInChildren<Collider2D>()) {
        // A collider of an obstacle nested in this one belongs to that obstacle, and would wrongly
        // take this one's surface and movement.
        if (collider->GetObject().GetComponentInParent<ObstacleBase>() != &obstacle) continue;
        // Tested before the trigger check, so a shell counts even if its collider is a trigger. It
        // is taken to fly straight on: at a velocity of (6, 0), 10 steps of 1/60 s shift it by (1,
        // 0).
        if (const auto* shell = collider->GetComponent<Cannonball>()) {
            things.push_back({Surface::Deadly, StrokesOf(*collider)});
            for (int step = 0; step <= Course::Steps; ++step) {
                things.back().shifts.push_back({shell->Velocity() * float(step) * stepLength});
            }
        } else if (!collider->IsTrigger()) {
            things.emplace_back(thing).strokes = StrokesOf(*collider);
        }
    }
    if (obstacle.GetObstacleType() == ObstacleTypes::Gun) {
        // Reuses `thing`, so that the muzzle's line carries the same shifts as the gun.
        thing.surface = Surface::Muzzle;
        thing.strokes = {{obstacle.GetTransform().Position(), obstacle.GetTransform().ToWorld({MuzzleReach, 0, 0}), 0}};
        things.push_back(thing);
    }
    return things;
}

}  // namespace

Vector2 Course::Thing::Rewind(Vector2 point, int step) const {
    if (!IsMoving()) return point;
    const Shift& shift = shifts[step];
    // A thing either slides or turns. If it slides by (2, 0), a point at (5, 1) is tested at (3,
    // 1); if it turns, the point is turned back round the pivot.
    return shift.angle == 0 ? point - shift.distance : pivot + Rotated(point - pivot, -shift.angle);
}

Course::Touch Course::Thing::Nearest(Vector2 position, int step) const {
    constexpr float Range = 2.5f;
    const Vector2 point = Rewind(position, step);
    Touch touch;
    // The bounds enclose the present strokes, hence the test on the rewound point. Outside them by
    // more than the range, the gap stays infinite.
    if (!Rect::Between(bounds.Min() - Range, bounds.Max() + Range).Contains(point)) return touch;

    for (const Stroke& stroke : strokes) {
        if (std::min(stroke.from.y, stroke.to.y) > point.y + Range ||
            std::max(stroke.from.y, stroke.to.y) < point.y - Range)
            continue;
        const Vector2 away = point - Outline::NearestOnSegment(stroke.from, stroke.to, point);
        // Measured from the penguin's edge: a centre 0.3 from a thin line gives 0.3 - 0.55 =
        // -0.25, an overlap.
        const float gap = glm::length(away) - stroke.radius - PenguinRadius;
        if (gap < touch.gap) touch = {gap, away};
    }
    // The normal was found in the present pose, so it is turned forward by the angle that the
    // point was turned back.
    if (touch.gap < 0) touch.normal = Rotated(Normalized(touch.normal), IsMoving() ? shifts[step].angle : 0);
    return touch;
}

Vector2 Course::Thing::VelocityAt(Vector2 point, int step) const {
    if (!IsMoving()) return Vector2(0);
    // Needs a step of at least 1, and a course read with the default step length, since the change
    // is divided by Step. At 1 degree a step, a point 2 units from the pivot moves at 2 * 0.01745
    // * 60, about 2.1 units a second.
    const Shift &before = shifts[step - 1], &after = shifts[step];
    const Vector2 round = Outline::LeftOf(point - pivot) * (after.angle - before.angle) * DegToRad;
    return (after.distance - before.distance + round) / Step;
}

Course Course::Read(float bottom, float top, float stepLength) {
    constexpr float LongestReach = 14;  // Of an obstacle from its origin, shells included, unless it is a fixed wall.
    const Level& level = *LevelsManager::CurrentLevel();
    Course course{.deathHeight = level.CachedCameraController()->PenguinDeathZone()};

    for (const Ref<ObstacleBase>& obstacle : level.Obstacles()) {
        if (!obstacle) continue;
        const float y = obstacle->GetTransform().Position().y;
        // Taken before the height filter, so that the finish is known even when it lies outside
        // the window.
        if (obstacle->GetObstacleType() == ObstacleTypes::Finish) course.finishHeight = y;
        const bool isFixedWall =
            obstacle->GetObstacleType() == ObstacleTypes::BackgroundForm && !obstacle->ObstacleBehaviour();
        if (!isFixedWall && (y < bottom - LongestReach || y > top + LongestReach)) continue;

        for (Thing& thing : ThingsOf(*obstacle, stepLength)) {
            std::erase_if(thing.strokes, [&](const Stroke& stroke) {
                return std::max(stroke.from.y, stroke.to.y) < bottom || std::min(stroke.from.y, stroke.to.y) > top;
            });
            // Has to precede BoundsOf, which reads the first stroke unchecked.
            if (thing.strokes.empty()) continue;
            thing.bounds = BoundsOf(thing.strokes);
            course.things.push_back(std::move(thing));
        }
    }
    return course;
}
