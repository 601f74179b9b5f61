/*
 * Turns a graph file into parameters, states and transitions that refer to one another by index.
 * The constructor merges in what the file extends, then works in passes: parameters, state names,
 * transitions from any state, and last each state's own behaviours and transitions. Later passes
 * look up names that earlier ones have stored, so their order matters. A name that cannot be
 * resolved ends the reading through Node::Fail, at the node that holds it.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/animation/Reading.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"

REGISTER(StateBehaviour)

namespace {

using Kind = AnimatorGraph::Parameter::Kind;
using Comparison = AnimatorGraph::Condition::Comparison;

// The constructor walks this map, which sorts by key, so parameters are numbered bools first, then
// floats, integers and triggers, whatever their order in the file.
const std::map<std::string, Kind> kinds = {
    {"triggers", Kind::Trigger}, {"bools", Kind::Bool}, {"integers", Kind::Integer}, {"floats", Kind::Float}};

const std::map<std::string_view, Comparison> comparisons = {
    {"=", Comparison::Equal}, {"!=", Comparison::NotEqual}, {"<", Comparison::Less}, {">", Comparison::Greater}};

/// The file with those that it extends merged in below it.
Node Extended(const Node& file, int depth = 0) {
    const Node* name = file.Find("extends");
    if (!name) return file;
    const std::optional<Node> base = Resources::ReadNode(fmt::format("{}/{}", AnimatorGraph::Folder, name->AsText()));
    if (!base) name->Fail("unknown graph '{}'", name->text);
    // The depth is what stops files that extend each other in a circle. The file itself has depth
    // 0, so a chain of nine bases still loads and a tenth fails.
    if (depth > 8) name->Fail("'{}' extends itself", name->text);
    Node merged = Extended(*base, depth + 1);
    merged.Merge(file);
    return merged;
}

int StateNamed(const AnimatorGraph& graph, const Node& name) {
    const auto state = IndexOfNamed(graph.states, name.AsText());
    if (!state) name.Fail("unknown state '{}'", name.text);
    return *state;
}

AnimatorGraph::Condition ReadCondition(const AnimatorGraph& graph, const Node& node) {
    const std::vector<std::string_view> words = Split(node.AsText(), ' ');
    const bool isNegated = words.size() == 2 && words[0] == "not";
    const std::string_view name = words[isNegated ? 1 : 0];
    const auto parameter = graph.FindParameter(name);
    if (!parameter) node.Fail("unknown parameter '{}'", name);

    const Kind kind = graph.parameters[*parameter].kind;
    // Words must be parted by spaces: "speed > 0.5" gives the parameter speed, Greater and 0.5. A
    // bool alone means equal to 1, and "not grounded" equal to 0. A trigger takes no "not" and
    // falls through to the failure below, as does a number without a comparison.
    if (kind == Kind::Trigger || kind == Kind::Bool) {
        if (words.size() == 1) return {*parameter, Comparison::Equal, 1};
        if (isNegated && kind == Kind::Bool) return {*parameter, Comparison::Equal, 0};
    } else if (words.size() == 3 && comparisons.contains(words[1])) {
        if (const auto value = ParseNumber<float>(words[2])) return {*parameter, comparisons.at(words[1]), *value};
    }
    node.Fail("'{}' is none of TRIGGER, BOOL, not BOOL and NUMBER > 1", node.text);
}

AnimatorGraph::Transition ReadTransition(const AnimatorGraph& graph, const Node& node) {
    const Node* target = node.Find("to");
    if (!target) node.Fail("'to' is missing");
    AnimatorGraph::Transition transition{.target = StateNamed(graph, *target)};
    for (const Node& when : OneOrMany(node, "when")) transition.conditions.push_back(ReadCondition(graph, when));
    if (const Node* after = node.Find("after")) transition.after = after->AsFloat();
    return transition;
}

void ReadAnyStateTransition(AnimatorGraph& graph, const Node& node) {
    ExpectKeys(node, {"to", "when", "after", "except"});
    const AnimatorGraph::Transition transition = ReadTransition(graph, node);
    std::vector<int> excepted;
    for (const Node& name : OneOrMany(node, "except")) excepted.push_back(StateNamed(graph, name));
    // Without a trigger to use up, it would enter its target anew on every tick.
    const auto isTrigger = [&](const auto& test) { return graph.parameters[test.parameter].kind == Kind::Trigger; };
    if (std::ranges::none_of(transition.conditions, isTrigger)) excepted.push_back(transition.target);

    // For states idle, run and dead, a transition to dead on a bool alone is copied to the first
    // two; with a trigger among its conditions, dead gets it as well, unless "except" names it.
    for (int state = 0; state < std::ssize(graph.states); ++state) {
        if (!std::ranges::count(excepted, state)) graph.states[state].transitions.push_back(transition);
    }
}

void ReadState(AnimatorGraph& graph, const Node& node) {
    ExpectKeys(node, {"behaviour", "transitions"});
    AnimatorGraph::State& state = graph.states[*IndexOfNamed(graph.states, node.key)];
    for (const Node& behaviour : OneOrMany(node, "behaviour")) ReadValue(behaviour, state.behaviours.emplace_back());
    for (const Node& transition : OneOrMany(node, "transitions")) {
        ExpectKeys(transition, {"to", "when", "after"});
        state.transitions.push_back(ReadTransition(graph, transition));
    }
}

}  // namespace

bool AnimatorGraph::Condition::Holds(double actual) const {
    switch (comparison) {
        case Comparison::Equal: return actual == value;
        case Comparison::NotEqual: return actual != value;
        case Comparison::Less: return actual < value;
        case Comparison::Greater: return actual > value;
    }
    return false;
}

// Null means that nothing was read from the path; a file with wrong contents throws instead.
std::shared_ptr<AnimatorGraph> AnimatorGraph::Open(const std::string& path) {
    const std::optional<Node> file = Resources::ReadNode(path);
    return file ? std::make_shared<AnimatorGraph>(*file) : nullptr;
}

AnimatorGraph::AnimatorGraph(const Node& file) : origin(file.origin) {
    const Node graph = Extended(file);
    ExpectKeys(graph, {"extends", "triggers", "bools", "integers", "floats", "any", "states"});
    for (const auto& [key, kind] : kinds) {
        for (const Node& name : OneOrMany(graph, key)) {
            if (FindParameter(name.AsText())) name.Fail("the parameter '{}' is declared twice", name.text);
            parameters.push_back({name.text, kind});
        }
    }
    // The names of all states are stored before any transition is read, so that a transition can
    // lead to a state further down the file.
    for (const Node& state : EntriesOf(graph, "states")) states.push_back({.name = state.key});
    if (states.empty()) file.Fail("a graph needs a state");
    // This must precede ReadState: both append, and a state's transitions are tried in order,
    // those from any state first.
    for (const Node& transition : OneOrMany(graph, "any")) ReadAnyStateTransition(*this, transition);
    for (const Node& state : EntriesOf(graph, "states")) ReadState(*this, state);
}

std::optional<int> AnimatorGraph::FindParameter(std::string_view name) const {
    return IndexOfNamed(parameters, name);
}
