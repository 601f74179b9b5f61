/*
 * Answers geometric questions about a sketch and finally builds it on the bench. An edge runs from
 * its corner to the next, wrapping at the end, and At, Angle and Exposed all measure along it from
 * its start. BuildOn makes each wall with its props, then the free props, and turns world
 * positions into local ones on the way.
 */
#include "editor/source/StageSketch.h"

#include "flight/obstacles/movement/ObstacleBehaviours.h"
#include "frame/util/StuffUtility.h"
#include "levels/authoring/FormCreater.h"
#include "levels/authoring/LevelsCreater.h"
#include "levels/authoring/Outline.h"

namespace {

constexpr float ProbeStep = 0.1f;

/// To a hundredth of a unit, which keeps the level file short.
Vector3 Tidied(Vector2 point) {
    // Adding zero turns a negative zero, left by rounding or mirroring, into a plain one.
    return {glm::round(point * 100.0f) / 100.0f + 0.0f, 0};
}

void Place(ObstacleBase& obstacle, const Prop& prop, Vector2 parentPosition) {
    obstacle.GetTransform().SetLocalPosition(Tidied(prop.position - parentPosition));
    obstacle.GetTransform().SetEulerAngles({0, 0, prop.angle});
    if (!prop.record.empty()) obstacle.Deserialize(prop.record);
    StuffUtility::AddBehaviourComponent(obstacle.GetObject(), prop.movement.type, prop.movement.record);
}

ObstacleBase& CreateObstacle(LevelsCreater& bench, ObstacleTypes type) {
    bench.SetCreateObstacleType(type);
    ObstacleBase* obstacle = bench.CreateObstacle();
    if (!obstacle) throw std::runtime_error(fmt::format("{} has no template", EnumName(type)));
    return *obstacle;
}

void BuildWall(LevelsCreater& bench, const WallSketch& wall) {
    FormCreater& form = bench.CreateForm();
    form.GetTransform().SetLocalPosition(Tidied(wall.pivot));
    for (std::size_t i = 0; i < wall.outline.size(); ++i) {
        // The form's existing points are used first; another is added behind the last when the
        // outline has more corners.
        if (i == form.OuterDrawPoints().size())
            form.CreateNextPoint(*form.OuterDrawPoints().back(), DrawPointType::Outer);
        form.OuterDrawPoints()[i]->GetTransform().SetLocalPosition(Tidied(wall.outline[i] - wall.pivot));
    }
    // Must follow the loop above, since the mesh depends on where the points lie.
    form.CreateInnerMesh();
    StuffUtility::AddBehaviourComponent(form.GetObject(), wall.movement.type, wall.movement.record);

    for (const Prop& prop : wall.props) {
        ObstacleBase* decoration = form.CreateDecoration(prop.decoration, {prop.position, 0});
        // No decoration came back, so the prop is an ordinary obstacle and is made by its type.
        ObstacleBase& obstacle = decoration ? *decoration : CreateObstacle(bench, prop.type);
        // The parent comes before Place, which sets a position local to it, measured from the
        // wall's pivot.
        obstacle.GetTransform().SetParent(&form.PointsParentTransform());
        Place(obstacle, prop, wall.pivot);
    }
}

}  // namespace

Vector2 WallSketch::Direction(std::size_t edge) const {
    return Normalized(outline[(edge + 1) % outline.size()] - outline[edge]);
}

float WallSketch::Length(std::size_t edge) const {
    return glm::distance(outline[(edge + 1) % outline.size()], outline[edge]);
}

Vector2 WallSketch::At(std::size_t edge, float distance, float lift) const {
    // Left of the direction is outside only because outlines run clockwise.
    return outline[edge] + Direction(edge) * distance + Outline::LeftOf(Direction(edge)) * lift;
}

float WallSketch::Angle(std::size_t edge) const {
    return std::atan2(Direction(edge).y, Direction(edge).x) * RadToDeg;
}

std::vector<Stretch> StageSketch::Exposed(const WallSketch& wall, std::size_t edge) const {
    std::vector<Stretch> stretches;
    const float length = wall.Length(edge);
    // Rounded up, so a piece is never longer than ProbeStep: an edge of 0.25 gets 3 pieces. An
    // edge without length gets none and so no stretch.
    const int steps = CeilToInt(length / ProbeStep);
    bool wasOpen = false;
    for (int step = 0; step < steps; ++step) {
        const Stretch piece{edge, length * float(step) / float(steps), length * float(step + 1) / float(steps)};
        const Vector2 probe = wall.At(edge, piece.Middle());
        const auto buries = [&](const WallSketch& other) {
            // The wall is told from the others by its address, so callers must pass the one in
            // `walls`, not a copy. Moving walls bury nothing, as they may be elsewhere later.
            return &other != &wall && !other.IsMoving() && Outline::Contains(other.outline, probe);
        };
        // A moving wall counts as open along its whole edge, even out of view.
        const bool isOpen =
            wall.IsMoving() || (std::abs(probe.x) < VisibleReach && std::ranges::none_of(walls, buries));
        // Neighbouring open pieces merge into one stretch. If another wall covers 4 to 6 of an
        // edge 10 long, the result is 0 to 4 and 6 to 10.
        if (isOpen && !wasOpen) stretches.push_back(piece);
        if (isOpen) stretches.back().to = piece.to;
        wasOpen = isOpen;
    }
    return stretches;
}

float StageSketch::Clearance(Vector2 point, const WallSketch* ignored) const {
    // Stays infinite when there is no still wall, so any minimum distance is met.
    float clearance = std::numeric_limits<float>::infinity();
    for (const WallSketch& wall : walls) {
        if (&wall != ignored && !wall.IsMoving())
            clearance = std::min(clearance, Outline::SignedDistance(wall.outline, point));
    }
    return clearance;
}

void StageSketch::BuildOn(LevelsCreater& bench) const {
    for (const WallSketch& wall : walls) BuildWall(bench, wall);
    for (const Prop& prop : props) Place(CreateObstacle(bench, prop.type), prop, Vector2(0));
}
