/*
 * Ticks a state graph: Advance enters the first state if there is none, adds the time, looks for a
 * transition and updates the state it ends in. Enter, Leave and the update reach the behaviours
 * through Call, which gives up once the Run is no longer current or the animator is destroyed.
 */
#include "engine/animation/Animator.h"

REGISTER(Animator)

Animator::Run::Run(std::shared_ptr<const AnimatorGraph> started)
    : graph(std::move(started)), values(graph->parameters.size()) {
    for (const AnimatorGraph::State& each : graph->states) behaviours.push_back(each.behaviours);
}

std::optional<int> Animator::Run::TakeTransition() {
    const auto holds = [&](const AnimatorGraph::Condition& test) { return test.Holds(values[test.parameter]); };
    for (const AnimatorGraph::Transition& transition : graph->states[*state].transitions) {
        // A transition without conditions is taken on time alone: with `after` at 0.5 and ticks of
        // 0.2, on the third tick in the state.
        if (time < transition.after || !std::ranges::all_of(transition.conditions, holds)) continue;
        for (const AnimatorGraph::Condition& test : transition.conditions) {
            if (graph->parameters[test.parameter].kind == Kind::Trigger) values[test.parameter] = 0;
        }
        return transition.target;
    }
    return std::nullopt;
}

void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> value) {
    // The exit comes before `run` is cleared, because Call serves only the current Run. The local
    // copy keeps it alive if a behaviour sets another graph meanwhile.
    if (const auto ending = run) Leave(*ending);
    graph = std::move(value);
    run = nullptr;
}

void Animator::Advance(float seconds) {
    const auto ticked = CurrentRun();
    if (!ticked || ticked->isTicking || IsDestroyed() || !GetObject().IsActiveInHierarchy()) return;

    ticked->isTicking = true;
    if (!ticked->state) Enter(*ticked, 0);
    ticked->time += seconds;
    // The state is empty here if a behaviour swapped the graph on entry, since SetGraph leaves it
    // at once.
    if (const auto target = ticked->state ? ticked->TakeTransition() : std::nullopt) {
        Leave(*ticked);
        Enter(*ticked, *target);
    }
    if (ticked->state) Call(*ticked, *ticked->state, &StateBehaviour::OnStateUpdate);
    ticked->isTicking = false;
}

std::string_view Animator::StateName() const {
    return run && run->state ? graph->states[*run->state].name : std::string_view();
}

void Animator::Animate() {
    if (advancesItself) Advance(Time::Delta());
}

std::shared_ptr<Animator::Run> Animator::CurrentRun() {
    if (!run && graph) run = std::make_shared<Run>(graph);
    return run;
}

void Animator::Set(std::string_view name, Kind kind, double value) {
    if (!CurrentRun()) return;
    const auto parameter = graph->FindParameter(name);
    if (parameter && graph->parameters[*parameter].kind == kind) {
        run->values[*parameter] = value;
    } else {
        Log::Warning("{} declares no parameter '{}' of that kind", graph->origin.file, name);
    }
}

void Animator::Enter(Run& ticked, int state) {
    ticked.state = state;
    ticked.time = 0;
    Call(ticked, state, &StateBehaviour::OnStateEnter);
}

void Animator::Leave(Run& ticked) {
    // Emptied before the call, so a behaviour that sets a graph from its exit does not trigger the
    // same exit again.
    if (const auto left = std::exchange(ticked.state, std::nullopt)) Call(ticked, *left, &StateBehaviour::OnStateExit);
}

void Animator::Call(const Run& ticked, int state, Hook hook) {
    const AnimatorStateInfo info{ticked.graph->states[state].name, ticked.time};
    for (const Polymorphic<StateBehaviour>& behaviour : ticked.behaviours[state]) {
        // Tested before each behaviour, as the one before may have swapped the graph. Enter can
        // still set a state on the old Run, but its behaviours are no longer called.
        if (IsDestroyed() || &ticked != run.get()) return;
        Guarded([&] { (*behaviour.*hook)(*this, info); });
    }
}
