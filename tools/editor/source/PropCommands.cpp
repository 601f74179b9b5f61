/*
 * Handles the lines of a stage that place props, through a table that pairs each word with a
 * function. A handler with options takes them out first, wherever they stand on the line, and then
 * reads its names, numbers and points from the front. Props that stand on a wall get their place
 * from FindFooting, which needs the walls to be in the sketch already. Those go to the wall's own
 * list, while free ones go to the sketch's list; both hold world coordinates.
 */
#include "editor/source/Commands.h"
#include "editor/source/Mounting.h"
#include "flight/obstacles/ObstacleAnnouncer.h"
#include "flight/obstacles/ObstacleStickyWall.h"
#include "flight/obstacles/ObstacleTrampoline.h"
#include "flight/obstacles/gun/ObstacleGun.h"
#include "flight/obstacles/tutorials/ObstacleFlyTutorial.h"
#include "frame/data/json/JsonConvert.h"
#include "levels/authoring/Outline.h"

namespace {

using JsonConvert::SerializeObject;

constexpr float CoinSpacing = 1.6f;
constexpr float CoinRadius = 0.45f;

Footing FootingAt(const SourceLine& line, Draft& draft, Vector2 point, std::optional<float> length) {
    const std::optional<Footing> footing = FindFooting(draft.sketch, point, length);
    if (!footing) line.Fail("there is no wall near {},{}", point.x, point.y);
    return *footing;
}

/// One for each point of the line.
std::vector<Footing> Footings(SourceLine& line, Draft& draft) {
    // Taken before the points, because Points stops at the first word that begins with a letter.
    // Without the option the footing covers the whole exposed stretch.
    std::optional<SourceLine> option = line.Option("long");
    const std::optional<float> length = option ? std::optional(option->Size()) : std::nullopt;
    std::vector<Footing> footings;
    for (const Vector2& point : line.Points()) footings.push_back(FootingAt(line, draft, point, length));
    return footings;
}

template <class Enum>
Enum ReadName(SourceLine& line) {
    const std::string word = line.Word();
    const std::optional<Enum> value = ParseEnum<Enum>(word);
    // The name of None may parse, but it stands for no value here and is refused like an unknown
    // word.
    if (!value || *value == Enum::None) line.Fail("unknown {} '{}'", TypeName<Enum>(), word);
    return *value;
}

void Spikes(SourceLine& line, Draft& draft) {
    for (const Footing& footing : Footings(line, draft)) MountSpikes(footing);
}

void Slime(SourceLine& line, Draft& draft) {
    for (const Footing& footing : Footings(line, draft)) {
        // Sizes are in hundredths of a unit: a stretch of 2.5 gives 100 by 250.
        const ObstacleStickyWallInfo info{{100, std::round(footing.stretch.Length() * 100)}};
        // Its length lies along its own y. Of the two ways to turn it, this keeps its shine on top.
        const float angle = footing.wall.Angle(footing.stretch.edge) > 0 ? -90 : 90;
        footing.Mount({.type = ObstacleTypes::StickyWall, .angle = angle, .record = SerializeObject(info)}, 0.05f);
    }
}

void Trampoline(SourceLine& line, Draft& draft) {
    constexpr float Width = 3, Lift = 0.6f;
    const float power = line.NumberOption("power", 22);
    const Footing footing = FootingAt(line, draft, line.Point(), Width);
    const Vector2 pad = footing.wall.At(footing.stretch.edge, footing.stretch.Middle(), Lift);
    // Turned into the pad's own frame, where y points away from the wall. On an edge that runs
    // straight up, a target 3 to the left of the pad becomes 0,3; a y of zero or less lies level
    // with the pad or behind it.
    const Vector2 target = Rotated(line.Point() - pad, -footing.wall.Angle(footing.stretch.edge));
    if (target.y <= 0) line.Fail("a trampoline cannot shoot through its own wall");

    const TrampolineInfo info{power, {glm::round(target * 100.0f) / 100.0f, 0}};
    footing.Mount({.type = ObstacleTypes::Trampoline, .record = SerializeObject(info)}, Lift);
}

void Gun(SourceLine& line, Draft& draft) {
    const GunInfo info{.waitTime = line.NumberOption("every", 2.5f),
                       .shootPowerGunCore = line.NumberOption("speed", 6)};
    Prop gun{.type = ObstacleTypes::Gun, .record = SerializeObject(info), .movement = ReadMovement(line)};
    std::optional<SourceLine> target = line.Option("at");
    const Footing footing = FootingAt(line, draft, line.Point(), 1.6f);

    gun.position = footing.wall.At(footing.stretch.edge, footing.stretch.Middle(), 0.3f);
    // Without a target the gun points straight out of the wall. Either way the angle is absolute,
    // which is why this does not go through Mount, which would add the edge's angle.
    const Vector2 aim =
        target ? target->Point() - gun.position : Outline::LeftOf(footing.wall.Direction(footing.stretch.edge));
    gun.angle = std::atan2(aim.y, aim.x) * RadToDeg;
    // The game ignores the movement of a wall's child.
    (gun.movement.type == BehaviourType::None ? footing.wall.props : draft.sketch.props).push_back(gun);
}

void Sign(SourceLine& line, Draft& draft) {
    const auto kind = ReadName<DecorationType>(line);
    const Footing footing = FootingAt(line, draft, line.Point(), 0.2f);
    // The negative lift sinks the sign's position 0.1 into the ice. No stretch is marked as taken.
    footing.wall.props.push_back(
        {.position = footing.wall.At(footing.stretch.edge, footing.stretch.Middle(), -0.1f), .decoration = kind});
}

void Relic(SourceLine& line, Draft& draft) {
    const auto kind = ReadName<DecorationType>(line);
    const Vector2 point = line.Point();
    // Where walls overlap, the first in the list gets the relic.
    const auto wall = std::ranges::find_if(
        draft.sketch.walls, [&](const WallSketch& candidate) { return Outline::Contains(candidate.outline, point); });
    if (wall == draft.sketch.walls.end()) line.Fail("there is no wall at {},{}", point.x, point.y);
    wall->props.push_back({.position = point, .decoration = kind});
}

template <ObstacleTypes Type>
void Scatter(SourceLine& line, Draft& draft) {
    // Options are read once and shared by all the points on the line. A mirrored line turns the
    // props the other way.
    Prop prop{.type = Type, .angle = line.NumberOption("angle", 0) * line.Handedness(), .movement = ReadMovement(line)};
    for (const Vector2& point : line.Points()) {
        prop.position = point;
        draft.sketch.props.push_back(prop);
    }
}

/// A trail or a ring may cross a wall or another trail: it has no coins there.
void AddCoin(Draft& draft, Vector2 position) {
    const auto isInTheWay = [&](const Prop& prop) {
        // Centres must be at least 0.99 apart. This looks at every kind of free prop, but not at
        // those that belong to a wall.
        return glm::distance(prop.position, position) < 2.2f * CoinRadius;
    };
    if (draft.sketch.Clearance(position) < CoinRadius || std::ranges::any_of(draft.sketch.props, isInTheWay)) return;
    draft.sketch.props.push_back({.type = ObstacleTypes::Coin, .position = position});
}

/// Along the Catmull-Rom curve through the points.
void Trail(SourceLine& line, Draft& draft) {
    constexpr int StepsPerSpan = 200;
    const std::vector<Vector2> points = line.Points(2);
    // Past either end the end point is repeated, so the first and last spans have the four points
    // that the curve needs.
    const auto at = [&](int index) { return points[Clamp(index, 0, static_cast<int>(points.size()) - 1)]; };

    Vector2 last = points.front();
    AddCoin(draft, last);
    for (int span = 0; span + 1 < std::ssize(points); ++span) {
        const Vector2 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
        // Starts at 1 because step 0 is the end of the span before, or the first point, which
        // already had its coin.
        for (int step = 1; step <= StepsPerSpan; ++step) {
            const float t = float(step) / StepsPerSpan;
            const Vector2 point =
                b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
            // `last` moves on even when AddCoin leaves the coin out, so a trail that crosses a
            // wall keeps its rhythm behind it. The distance is measured straight, not along the
            // curve.
            if (glm::distance(point, last) >= CoinSpacing) AddCoin(draft, last = point);
        }
    }
}

void Ring(SourceLine& line, Draft& draft) {
    const Vector2 centre = line.Point();
    const float radius = line.Size();
    // The count is even, so a coin at the top has one opposite at the bottom. A radius of 2 gives
    // 10 coins, about 1.24 apart. On very small rings neighbours come too close and AddCoin drops
    // some.
    const int count = std::max(4, 2 * RoundToInt(Pi * radius / 1.3f));
    for (int i = 0; i < count; ++i) AddCoin(draft, centre + Rotated({0, radius}, float(i) * 360 / float(count)));
}

void Praise(SourceLine& line, Draft& draft) {
    const AnnouncerInfo info{ReadName<AnnouncerType>(line)};
    draft.sketch.props.push_back(
        {.type = ObstacleTypes::Announcer, .position = {0, line.Number()}, .record = SerializeObject(info)});
}

void Lesson(SourceLine& line, Draft& draft) {
    const Vector2 position{0, line.Number()};
    // The area is 13 wide, the full view, and 1 high. The point is stored relative to the
    // obstacle, not to the world.
    const FlyTutorialDescription info{{{2 * StageSketch::VisibleReach, 1}}, line.Point() - position};
    draft.sketch.props.push_back(
        {.type = ObstacleTypes::FlyTutorial, .position = position, .record = SerializeObject(info)});
}

constexpr SourceCommand Commands[]{
    {"spikes", Spikes},
    {"slime", Slime},
    {"trampoline", Trampoline},
    {"gun", Gun},
    {"sign", Sign},
    {"relic", Relic},
    {"snow", Scatter<ObstacleTypes::SnowPlatform>},
    {"cage", Scatter<ObstacleTypes::Cage>},
    {"coin", Scatter<ObstacleTypes::Coin>},
    {"trail", Trail},
    {"ring", Ring},
    {"praise", Praise},
    {"lesson", Lesson},
};

}  // namespace

std::span<const SourceCommand> PropCommands() {
    return Commands;
}
