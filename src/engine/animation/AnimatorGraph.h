#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Node.h"
#include "engine/scene/Polymorphic.h"

/// What a file of data/graphs/ holds: parameters, states and the transitions between them. It is shared by every
/// animator that runs it and never changes. docs/content/graphs.md describes the format.
struct AnimatorGraph {
    static constexpr std::string_view Folder = "graphs";

    struct Parameter {
        enum class Kind { Trigger, Bool, Integer, Float };

        std::string name;
        Kind kind;
    };

    /// Triggers and bools compare as 0 and 1.
    struct Condition {
        enum class Comparison { Equal, NotEqual, Less, Greater };

        bool Holds(double actual) const;

        int parameter;
        Comparison comparison;
        double value;
    };

    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        float after = 0;  ///< Seconds in the state before it can be taken.
    };

    struct State {
        std::string name;
        std::vector<Polymorphic<StateBehaviour>> behaviours;
        std::vector<Transition> transitions;  ///< In the order of trying, those from any state first.
    };

    static std::shared_ptr<AnimatorGraph> Open(const std::string& path);
    /// Throws DataError.
    explicit AnimatorGraph(const Node& file);

    std::optional<int> FindParameter(std::string_view name) const;

    Origin origin;
    std::vector<Parameter> parameters;
    std::vector<State> states;  ///< At least one; the first is where an animator starts.
};
