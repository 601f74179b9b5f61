/*
 * Finds places on walls and fixes props there. FindFooting scans the sketch's edges for the
 * nearest exposed stretch and returns a Footing that refers to the wall inside sketch.walls, so
 * adding or removing walls while a Footing is held would leave it dangling. Mount then writes the
 * prop in world coordinates and records the stretch as taken.
 */
#include "editor/source/Mounting.h"

#include "flight/obstacles/ObstacleSpikes.h"
#include "frame/data/json/JsonConvert.h"
#include "levels/authoring/Outline.h"

namespace {

constexpr float FurthestReach = 2;
constexpr float SpikesLift = 0.36f;  // Their striped base is half sunk into the ice.

}  // namespace

void Footing::Mount(Prop prop, float lift) const {
    prop.position = wall.At(stretch.edge, stretch.Middle(), lift);
    prop.angle += wall.Angle(stretch.edge);
    wall.props.push_back(std::move(prop));
    wall.taken.push_back(stretch);
}

std::optional<Footing> FindFooting(StageSketch& sketch, Vector2 point, std::optional<float> length) {
    std::optional<Footing> nearest;
    float shortest = FurthestReach;
    for (WallSketch& wall : sketch.walls) {
        for (std::size_t edge = 0; edge < wall.outline.size(); ++edge) {
            const auto distanceTo = [&](Stretch piece) {
                return glm::distance(
                    point, Outline::NearestOnSegment(wall.At(edge, piece.from), wall.At(edge, piece.to), point));
            };
            // The whole edge is never further away than a piece of it, so this skips the costly
            // probing in Exposed for edges that cannot win.
            if (distanceTo({edge, 0, wall.Length(edge)}) >= shortest) continue;
            for (const Stretch& piece : sketch.Exposed(wall, edge)) {
                if (piece.Length() < 1 || distanceTo(piece) >= shortest) continue;
                shortest = distanceTo(piece);
                nearest.emplace(Footing{wall, piece});
            }
        }
    }

    if (nearest && length && *length < nearest->stretch.Length()) {
        Stretch& stretch = nearest->stretch;
        const float wanted =
            glm::dot(point - nearest->wall.outline[stretch.edge], nearest->wall.Direction(stretch.edge));
        // Slides the stretch along the edge without leaving the exposed part. With 2 to 8 exposed,
        // a length of 3 and the point at 2.5, the start 1 is clamped to 2, giving 2 to 5.
        stretch.from = Clamp(wanted - *length / 2, stretch.from, stretch.to - *length);
        stretch.to = stretch.from + *length;
    }
    return nearest;
}

void MountSpikes(const Footing& footing) {
    constexpr float Overhang = 10;  // Pixels.
    // A unit is 100 pixels. The row is centred, so the overhang lets it stick out by up to 5
    // pixels at either end.
    const float tiles = std::floor((footing.stretch.Length() * 100 + Overhang) / ObstacleSpikes::SPIKES_WIDTH);
    if (tiles < 1) return;

    const ObstacleSpikesInfo info{{tiles * ObstacleSpikes::SPIKES_WIDTH, ObstacleSpikes::SPIKES_HEIGHT}};
    footing.Mount({.type = ObstacleTypes::Spikes, .record = JsonConvert::SerializeObject(info)}, SpikesLift);
}

void GrowSpikes(StageSketch& sketch) {
    for (WallSketch& wall : sketch.walls) {
        for (std::size_t edge = 0; edge < wall.outline.size(); ++edge) {
            const bool facesDown = std::abs(wall.Angle(edge)) > 110;
            // Outlines run clockwise, so a level top has angle 0, a level underside 180 and an
            // upright side 90, which does not count as lower.
            if (wall.spiked == SpikedEdges::None || (wall.spiked == SpikedEdges::Lower && !facesDown)) continue;
            for (const Stretch& stretch : sketch.Exposed(wall, edge)) MountSpikes({wall, stretch});
        }
    }
}
