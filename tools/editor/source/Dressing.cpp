/*
 * Finishes a sketched stage by laying snow on flat edges, setting relics deep inside the walls and
 * breaking straight edges into facets. Snow comes first, because the stretches it marks as taken
 * stay unfaceted. Relics and facets draw from one generator in a fixed order, so an additional
 * draw anywhere shifts all the later ones. The new outlines replace the old at the very end, since
 * the earlier stages measure the uncut walls.
 */
#include "editor/source/Dressing.h"

#include "editor/source/StageSketch.h"
#include "engine/core/Random.h"
#include "flight/obstacles/decorations/ObstacleDecorationSliced.h"
#include "frame/data/json/JsonConvert.h"
#include "levels/authoring/Outline.h"

namespace {

constexpr float SteepestSnow = 33;
constexpr float ShortestSnow = 1.3f;
constexpr float SnowOverhang = 0.25f;

constexpr float RelicDepth = 0.95f;
constexpr float RelicSpacing = 6;
constexpr std::array Relics{DecorationType::Fish,   DecorationType::Gem,   DecorationType::Crack,
                            DecorationType::Anchor, DecorationType::Candy, DecorationType::Penguin,
                            DecorationType::Crack};

/// Shallow enough for a bounce to go where the player expects.
constexpr float FacetDepth = 0.17f;
// Also sets the rest: stretches under twice this length stay straight, and corners closer than
// half of it to an edge's end are left out.
constexpr float ShortestFacet = 1;

/// What is left of the stretches where nothing stands.
std::vector<Stretch> Vacant(const WallSketch& wall, std::vector<Stretch> stretches) {
    // Cuts one taken stretch at a time out of all that is left. From 0 to 10 with 4 to 6 taken, 0
    // to 4 and 6 to 10 remain; a stretch wholly covered disappears.
    for (const Stretch& taken : wall.taken) {
        // exchange hands over the old list and leaves `stretches` empty, so the loop can refill it
        // while walking the old pieces.
        for (const Stretch& whole : std::exchange(stretches, {})) {
            if (whole.edge != taken.edge) {
                stretches.push_back(whole);
                continue;
            }
            // If the two do not overlap, just one of these tests holds and gives the stretch back
            // unchanged.
            if (whole.from < taken.from) stretches.push_back({whole.edge, whole.from, std::min(whole.to, taken.from)});
            if (whole.to > taken.to) stretches.push_back({whole.edge, std::max(whole.from, taken.to), whole.to});
        }
    }
    return stretches;
}

// A rotating wall gets none. The angle is tested without its sign, so slopes to either side count
// alike.
void LaySnow(const StageSketch& sketch, WallSketch& wall) {
    if (wall.movement.type == BehaviourType::Rotate) return;
    for (std::size_t edge = 0; edge < wall.outline.size(); ++edge) {
        if (std::abs(wall.Angle(edge)) > SteepestSnow) continue;
        for (const Stretch& drift : Vacant(wall, sketch.Exposed(wall, edge))) {
            if (drift.Length() < ShortestSnow) continue;
            // The snow is wider than its stretch by the overhang at both ends, in hundredths: a
            // drift 2 long gives 250 by 100.
            const SlicedDecorationInfo info{{DecorationType::SnowWall, "deco_snow_wall"},
                                            {std::round((drift.Length() + 2 * SnowOverhang) * 100), 100}};
            wall.props.push_back({.position = wall.At(edge, drift.Middle(), -0.22f),
                                  .angle = wall.Angle(edge),
                                  .record = JsonConvert::SerializeObject(info),
                                  .decoration = DecorationType::SnowWall});
            // Vacant leaves this stretch out from now on, which keeps the edge under the snow
            // straight in Faceted.
            wall.taken.push_back(drift);
        }
    }
}

// Climbs each wall in steps of 0.1 and tries one random place per step. A place is kept if it is
// far enough from the decorations already there, snow aside, and deep enough inside the outline.
// `placed` spans all walls, so the spacing also holds between neighbours.
void FreezeRelics(StageSketch& sketch, Random& random) {
    std::vector<Vector2> placed;
    for (const WallSketch& wall : sketch.walls) {
        for (const Prop& prop : wall.props) {
            if (prop.decoration != DecorationType::None && prop.decoration != DecorationType::SnowWall)
                placed.push_back(prop.position);
        }
    }

    // Only the start is random; from there the list is followed in order and wraps around.
    std::size_t next = random.NextBits() % Relics.size();
    for (WallSketch& wall : sketch.walls) {
        // minmax needs at least one corner in the outline.
        const auto [lowest, highest] = std::ranges::minmax(wall.outline, {}, [](Vector2 corner) { return corner.y; });
        for (float y = lowest.y; y < highest.y; y += 0.1f) {
            // Drawn before the tests, so a rejected place uses up a number as well.
            const Vector2 place{random.Next(-1.0f, 1.0f) * (StageSketch::VisibleReach - RelicDepth), y};
            const auto isNear = [&](Vector2 other) { return glm::distance(place, other) < RelicSpacing; };
            const auto isDeep = [&](Vector2 point) {
                return Outline::SignedDistance(wall.outline, point) < -RelicDepth;
            };
            // The second point keeps it from under the snow.
            if (std::ranges::any_of(placed, isNear) || !isDeep(place) || !isDeep(place + Vector2(0, 0.4f))) continue;

            placed.push_back(place);
            wall.props.push_back({.position = place,
                                  .angle = std::round(random.Next(-25.0f, 25.0f)),
                                  .decoration = Relics[next++ % Relics.size()]});
        }
    }
}

// Returns a new outline that keeps each original corner and adds more on bare stretches. Smooth
// walls come back unchanged.
std::vector<Vector2> Faceted(const StageSketch& sketch, const WallSketch& wall, Random& random) {
    std::vector<Vector2> outline;
    for (std::size_t edge = 0; edge < wall.outline.size(); ++edge) {
        outline.push_back(wall.outline[edge]);
        const auto addCorner = [&](float distance, float lift) {
            // The edge's own corner is already there, and one this close would make a sliver.
            const bool isAtAnEnd = std::min(distance, wall.Length(edge) - distance) < ShortestFacet / 2;
            if (!isAtAnEnd) outline.push_back(wall.At(edge, distance, lift));
        };

        for (const Stretch& bare : Vacant(wall, sketch.Exposed(wall, edge))) {
            if (wall.isSmooth || bare.Length() < 2 * ShortestFacet) continue;
            addCorner(bare.from, 0);
            float lift = FacetDepth;
            // A short slope and then a long one: slabs, not a saw.
            for (float at = bare.from + ShortestFacet; at <= bare.to - ShortestFacet; lift = -lift) {
                addCorner(at, lift * random.Next(0.5f, 1.2f));
                // Uses the sign of the corner just added; the loop flips it afterwards.
                at += ShortestFacet * (lift > 0 ? random.Next(1.0f, 1.6f) : random.Next(1.4f, 3.8f));
            }
            addCorner(bare.to, 0);
        }
    }
    return outline;
}

}  // namespace

void Dress(StageSketch& sketch, std::uint64_t seed) {
    Random random(seed);
    // Changes props and taken stretches but no outline, so each wall is measured against uncut
    // neighbours.
    for (WallSketch& wall : sketch.walls) LaySnow(sketch, wall);
    FreezeRelics(sketch, random);

    // All are cut before any is changed, since what is exposed depends on the others.
    std::vector<std::vector<Vector2>> outlines;
    for (const WallSketch& wall : sketch.walls) outlines.push_back(Faceted(sketch, wall, random));
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        sketch.walls[i].outline = std::move(outlines[i]);
        // Stretches name edges by index, and the added corners have shifted those.
        sketch.walls[i].taken.clear();
    }
}
