#pragma once

#include <span>

#include "editor/source/SourceLine.h"
#include "editor/source/StageSketch.h"

/// What the lines of a source work on.
struct Draft {
    StageSketch sketch;
    /// The corners of the two side walls' faces, in any order.
    std::vector<Vector2> leftFace, rightFace;
    /// Where the side walls end. Without it there are none.
    std::optional<float> top;
    /// How far out the side walls' backs lie, and how low their feet, where a stage does not keep to its own.
    std::optional<float> back, bottom;
};

/// A word that can begin a line.
struct SourceCommand {
    std::string_view name;
    void (*run)(SourceLine&, Draft&);
};

/// These run first, so that a prop can stand on any wall wherever its line is.
std::span<const SourceCommand> WallCommands();
std::span<const SourceCommand> PropCommands();
/// Between the two.
void RaiseSideWalls(Draft& draft);
/// Takes "move", "turn" or "swing", and "rest", out of the line.
Movement ReadMovement(SourceLine& line);
