/*
 * Handles the lines of a stage that shape its walls. Most commands compute corners and pass them
 * to AddWall, some by way of AddShape, which turns and mirrors them around a centre. Finish,
 * walls, face and canyon instead collect settings in the draft, and RaiseSideWalls makes the two
 * side walls of them once all lines are read. Finished outlines run clockwise, which the code that
 * places props relies on to know a wall's outside.
 */
#include "editor/source/Commands.h"
#include "levels/authoring/Outline.h"

namespace {

// The side walls. Their colliders lie 0.3 further out than their faces.
constexpr float FaceX = 5.3f;
constexpr float BackX = 8;
constexpr float Bottom = -16;
constexpr float HeightAboveFinish = 20;

/// Makes a wall of the corners, in either order, and reads what may follow any wall on its line.
void AddWall(SourceLine& line, Draft& draft, std::vector<Vector2> outline, Vector2 centre, bool isSmooth = false) {
    // A positive area means anticlockwise. Mirroring flips the order of corners, so this also sets
    // mirrored shapes right.
    if (Outline::SignedArea(outline) > 0) std::ranges::reverse(outline);
    WallSketch wall{.outline = std::move(outline), .movement = ReadMovement(line), .isSmooth = isSmooth};
    // A still wall keeps the pivot at 0,0 and so shares its grid with the others that do.
    if (wall.IsMoving()) wall.pivot = centre;
    if (line.Flag("fanged")) wall.spiked = SpikedEdges::Lower;
    // Read second, so it wins when both words are given.
    if (line.Flag("spiked")) wall.spiked = SpikedEdges::All;
    draft.sketch.walls.push_back(std::move(wall));
}

/// The same for corners around `centre`, which the line may turn.
void AddShape(SourceLine& line, Draft& draft, std::vector<Vector2> corners, Vector2 centre, bool isSmooth = false) {
    const float angle = line.NumberOption("angle", 0);
    // Turned first and mirrored after, so the angle needs no change of sign: at 30 degrees the
    // corner 1,0 becomes 0.87,0.5, or -0.87,0.5 on a mirrored line. The centre was already
    // mirrored when it was read.
    for (Vector2& corner : corners) corner = centre + Rotated(corner, angle) * Vector2(line.Handedness(), 1);
    AddWall(line, draft, std::move(corners), centre, isSmooth);
}

void Finish(SourceLine& line, Draft& draft) {
    const float y = line.Size();
    // Finish and walls both set the top, and the later line counts.
    draft.top = y + HeightAboveFinish;
    draft.sketch.props.push_back({.type = ObstacleTypes::Finish, .position = {0, y}});
}

/// A view drawn further back than a stage's needs walls that reach further out and down.
void Walls(SourceLine& line, Draft& draft) {
    draft.top = line.Size();
    draft.back = line.NumberOption("back", BackX);
    draft.bottom = line.NumberOption("bottom", Bottom);
}

void Face(SourceLine& line, Draft& draft) {
    std::vector<Vector2>& face = line.Side() < 0 ? draft.leftFace : draft.rightFace;
    std::ranges::copy(line.Points(), std::back_inserter(face));
}

void Canyon(SourceLine& line, Draft& draft) {
    const float halfWidth = line.Size() / 2;
    for (const Vector2& middle : line.Points()) {
        // The outer limits keep the faces from retreating behind FaceX. A width of 6 around x = 4
        // gives a left face at 1 and a right one at 5.3 instead of 7.
        draft.leftFace.emplace_back(std::max(middle.x - halfWidth, -FaceX), middle.y);
        draft.rightFace.emplace_back(std::min(middle.x + halfWidth, FaceX), middle.y);
    }
}

void Ledge(SourceLine& line, Draft& draft) {
    const float side = line.Side();
    const Vector2 tip = line.Point();
    const float root = side * BackX;
    // Ledges that reach further out are thicker at the root. A right ledge with its tip at x = 3
    // is 5 long, so its depth is 1.5 and its lower root corner lies 2.85 below the tip.
    const float depth = line.NumberOption("depth", 0.3f * std::abs(tip.x - root));
    // Measures from the tip, back towards the root and down, so one list of corners serves both
    // sides.
    const auto nearTip = [&](float back, float down) { return tip + Vector2(side * back, -down); };
    AddWall(line, draft,
            {{root, tip.y}, nearTip(0.3f, 0), nearTip(0, 0.65f), nearTip(0.5f, 1.35f), {root, tip.y - 1.35f - depth}},
            tip);
}

void Spur(SourceLine& line, Draft& draft) {
    const float side = line.Side();
    const Vector2 tip = line.Point();
    const float below = line.Size(), above = line.Size();
    // Its slopes reach the side wall that far below and above the tip, and run on to the wall's back.
    const float stretch = (BackX - side * tip.x) / std::max(FaceX - side * tip.x, 1.0f);
    // For a right spur with its tip at x = 1, `stretch` is 7 / 4.3, about 1.63, so 2 above at the
    // face becomes about 3.26 at the back. The lower limit of 1 in the divisor keeps a tip at or
    // behind the face from dividing by zero or flipping the slopes.
    AddWall(line, draft,
            {{side * BackX, tip.y + above * stretch},
             tip + Vector2(side * 0.1f, 0.4f),
             tip - Vector2(0, 0.4f),
             {side * BackX, tip.y - below * stretch}},
            tip);
}

void Floe(SourceLine& line, Draft& draft) {
    const Vector2 top = line.Point();
    const float half = line.Size() / 2, height = line.Size();
    AddShape(line, draft,
             {{0.3f - half, 0},
              {half - 0.3f, 0},
              {half, -0.6f},
              {half - 0.25f, -1.25f},
              {0.12f * half, -height},
              {0.25f - half, -1.2f},
              {-half, -0.55f}},
             top);
}

void Slab(SourceLine& line, Draft& draft) {
    constexpr float Bevel = 0.45f;
    const Vector2 centre = line.Point();
    const float x = line.Size() / 2, y = line.Number(1.2f) / 2;
    // A thin slab gets pointed ends and six corners. From a height of 2 on it has eight, with
    // upright sides between the bevels: 1.1 long at that height.
    if (y < 1)
        return AddShape(line, draft,
                        {{Bevel - x, y}, {x - Bevel, y}, {x, 0}, {x - Bevel, -y}, {Bevel - x, -y}, {-x, 0}}, centre,
                        true);
    AddShape(line, draft,
             {{Bevel - x, y},
              {x - Bevel, y},
              {x, y - Bevel},
              {x, Bevel - y},
              {x - Bevel, -y},
              {Bevel - x, -y},
              {-x, Bevel - y},
              {-x, y - Bevel}},
             centre);
}

void Boulder(SourceLine& line, Draft& draft) {
    const Vector2 centre = line.Point();
    const float radius = line.Size();
    // Larger boulders get more sides by default: 7 for a radius of 2.
    const int sides = std::max(3, RoundToInt(line.NumberOption("sides", 5 + radius)));
    std::vector<Vector2> corners;
    // The half step puts the top between two corners, so the boulder has a level edge there rather
    // than a point, unless it is turned.
    for (int i = 0; i < sides; ++i) corners.push_back(Rotated({0, radius}, (float(i) + 0.5f) * 360 / float(sides)));
    AddShape(line, draft, std::move(corners), centre);
}

void Cross(SourceLine& line, Draft& draft) {
    constexpr float Half = 0.6f;
    const Vector2 centre = line.Point();
    const float reach = line.Size();
    const int arms = std::max(3, RoundToInt(line.NumberOption("arms", 4)));
    // How far from the centre the sides of neighbouring arms meet: 0.6 for four arms, about 0.35
    // for three. Two arms share that corner, so each arm adds just one.
    const float armpit = Half / std::tan(Pi / float(arms));
    std::vector<Vector2> corners;
    for (int arm = 0; arm < arms; ++arm) {
        for (const Vector2& corner :
             {Vector2(armpit, -Half), {reach - 0.4f, -Half}, {reach, 0}, {reach - 0.4f, Half}}) {
            corners.push_back(Rotated(corner, float(arm) * 360 / float(arms)));
        }
    }
    AddShape(line, draft, std::move(corners), centre, true);
}

void Form(SourceLine& line, Draft& draft) {
    std::vector<Vector2> corners = line.Points(3);
    Vector2 sum{0};
    for (const Vector2& corner : corners) sum += corner;
    // The mean of the corners, not the centre of the area. It matters only when the form moves, as
    // its pivot.
    const Vector2 centre = sum / float(corners.size());
    AddWall(line, draft, std::move(corners), centre);
}

constexpr SourceCommand Commands[]{
    {"finish", Finish}, {"walls", Walls}, {"face", Face},       {"canyon", Canyon}, {"ledge", Ledge}, {"spur", Spur},
    {"floe", Floe},     {"slab", Slab},   {"boulder", Boulder}, {"cross", Cross},   {"form", Form},
};

}  // namespace

std::span<const SourceCommand> WallCommands() {
    return Commands;
}

void RaiseSideWalls(Draft& draft) {
    // Without a finish or walls line there is no top, and the stage gets no side walls.
    if (!draft.top) return;
    for (const float side : {1.0f, -1.0f}) {
        std::vector<Vector2> outline = side < 0 ? draft.leftFace : draft.rightFace;
        // Face points may come from several lines in any order. Those of equal height keep the
        // order they were given in, so a level step runs the way it was written.
        std::ranges::stable_sort(outline, {}, [](Vector2 corner) { return corner.y; });
        const float back = side * draft.back.value_or(BackX), bottom = draft.bottom.value_or(Bottom);
        outline.insert(outline.begin(), {{back, bottom}, {side * FaceX, bottom}});
        outline.insert(outline.end(), {{side * FaceX, *draft.top}, {back, *draft.top}});
        // From the bottom up, the corners run clockwise on the right but anticlockwise on the
        // left.
        if (side < 0) std::ranges::reverse(outline);
        // Put in front of all other walls, the left one first. This shifts the vector, so no
        // reference to a wall may be held across it.
        draft.sketch.walls.insert(draft.sketch.walls.begin(), {.outline = std::move(outline)});
    }
}
