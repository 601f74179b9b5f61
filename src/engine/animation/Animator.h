#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/scene/Scene.h"

/// Runs a state graph. It shows nothing itself: the behaviours on its states do the work.
///
/// Setting a parameter never changes the state at once. Each tick takes at most one transition, the first whose
/// conditions hold, and uses up the triggers that it tested; all other triggers stay set. The first tick enters the
/// first state before that. Deactivating the object only holds the graph still.
class Animator final : public Component {
public:
    const std::shared_ptr<const AnimatorGraph>& Graph() const { return graph; }
    /// Leaves the current state and starts afresh, with all parameters cleared.
    void SetGraph(std::shared_ptr<const AnimatorGraph> value);

    /// One tick. Does nothing on an inactive object, or from inside a tick of its own.
    void Advance(float seconds);
    /// Empty before the first tick.
    std::string_view StateName() const;

    // A name that the graph does not declare as that kind gives a warning and nothing else.
    void SetTrigger(std::string_view name) { Set(name, Kind::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Set(name, Kind::Trigger, 0); }
    void SetBool(std::string_view name, bool value) { Set(name, Kind::Bool, value); }
    void SetInteger(std::string_view name, int value) { Set(name, Kind::Integer, value); }
    void SetFloat(std::string_view name, float value) { Set(name, Kind::Float, value); }

private:
    using Kind = AnimatorGraph::Parameter::Kind;
    using Hook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&);

    /// One graph under way. A tick holds on to it, since a behaviour may swap the graph.
    struct Run {
        explicit Run(std::shared_ptr<const AnimatorGraph> started);

        /// Also uses up its triggers.
        std::optional<int> TakeTransition();

        std::shared_ptr<const AnimatorGraph> graph;
        std::vector<double> values;
        std::vector<std::vector<Polymorphic<StateBehaviour>>> behaviours;  ///< By state.
        std::optional<int> state;
        float time = 0;
        bool isTicking = false;
    };

    void Animate() override;

    /// Starts on first use, so that parameters can be set before the animator wakes. Null without a graph.
    std::shared_ptr<Run> CurrentRun();
    void Set(std::string_view name, Kind kind, double value);
    void Enter(Run& ticked, int state);
    void Leave(Run& ticked);
    void Call(const Run& ticked, int state, Hook hook);

    std::shared_ptr<const AnimatorGraph> graph;
    bool advancesItself = true;  ///< With the frame's scaled time; otherwise only Advance ticks it.
    std::shared_ptr<Run> run;

    COMPONENT(Animator, Component, graph, advancesItself)
};
