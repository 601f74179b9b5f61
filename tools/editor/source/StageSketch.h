#pragma once

#include <optional>
#include <vector>

#include "flight/obstacles/decorations/ObstacleDecoration.h"
#include "levels/format/ObstacleDescription.h"

class LevelsCreater;

struct Movement {
    BehaviourType type = BehaviourType::None;
    std::string record;
};

/// An obstacle of a sketch, placed in the world.
struct Prop {
    ObstacleTypes type = ObstacleTypes::None;
    Vector2 position{0};
    float angle = 0;
    std::string record;  ///< Empty keeps the template's settings.
    Movement movement;
    DecorationType decoration = DecorationType::None;
};

/// A piece of one edge of a wall, by its distances from the edge's start.
struct Stretch {
    std::size_t edge = 0;
    float from = 0;
    float to = 0;

    float Length() const { return to - from; }
    float Middle() const { return (from + to) / 2; }
};

enum class SpikedEdges { None, Lower, All };

/// A wall of a sketch, with straight edges until it is dressed.
struct WallSketch {
    Vector2 Direction(std::size_t edge) const;
    float Length(std::size_t edge) const;
    /// The place that far along the edge, and `lift` outside it.
    Vector2 At(std::size_t edge, float distance, float lift = 0) const;
    /// By which something that stands on the edge is turned.
    float Angle(std::size_t edge) const;
    bool IsMoving() const { return movement.type != BehaviourType::None; }

    std::vector<Vector2> outline;  ///< Clockwise, in the world.
    /// What it turns about. Walls with the same pivot share their texture's grid, and so join without a seam.
    Vector2 pivot{0};
    Movement movement;
    bool isSmooth = false;
    SpikedEdges spiked = SpikedEdges::None;
    std::vector<Stretch> taken;  ///< Where something stands: these stay straight.
    std::vector<Prop> props;
};

/// A stage between its source and the editor's bench.
struct StageSketch {
    /// Half the width of the view.
    static constexpr float VisibleReach = 6.5f;

    /// The pieces of the edge that are in view and not buried in another wall.
    std::vector<Stretch> Exposed(const WallSketch& wall, std::size_t edge) const;
    /// To the nearest wall that stands still; negative inside it.
    float Clearance(Vector2 point, const WallSketch* ignored = nullptr) const;
    /// Makes all of it with the bench's commands, as a designer would in the window.
    void BuildOn(LevelsCreater& bench) const;

    std::vector<WallSketch> walls;
    std::vector<Prop> props;  ///< Those on no wall.
};
