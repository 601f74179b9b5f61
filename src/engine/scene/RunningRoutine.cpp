/*
 * Keeps all started routines in one list and steps each of them when its wait is over. Start runs
 * a routine to its first wait inside the call; ResumeAll takes it on from there, with separate
 * passes for ordinary and end-of-frame waits. Stopping only clears a flag and SweepStopped frees
 * later, so a routine can stop itself while it runs.
 */
#include "engine/scene/RunningRoutine.h"

#include "engine/scene/Component.h"

namespace {

std::vector<std::unique_ptr<RunningRoutine>> routines;

}  // namespace

RunningRoutine::RunningRoutine(Component& initialOwner, Routine initialRoutine)
    : owner(initialOwner), routine(std::move(initialRoutine)) {}

Ref<RunningRoutine> RunningRoutine::Start(Component& owner, Routine routine) {
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Step();
    return running;
}

void RunningRoutine::StopAllOf(const Component& owner) {
    for (const auto& running : routines) {
        if (running->owner == &owner) running->Stop();
    }
}

void RunningRoutine::ResumeAll(bool isEndOfFrame) {
    // Goes by index up to a count taken beforehand, because a step may start routines and so move
    // the list's storage. The new ones have already had their first step in Start.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (!running.isRunning) continue;
        const Wait& wait = running.routine.CurrentWait();
        if (wait.isEndOfFrame != isEndOfFrame) continue;
        if (!isEndOfFrame && running.lastStepFrame == Time::FrameCount()) continue;

        std::optional<bool> isOver;
        Guarded([&] { isOver = !wait.isOver || wait.isOver(); });
        // A condition that throws would do so in every frame, so it ends the routine.
        if (!isOver.has_value()) running.Stop();
        if (running.isRunning && *isOver) running.Step();
    }
}

void RunningRoutine::SweepStopped() {
    // Taken off the list before they go: the destructors of their locals may start new ones.
    std::vector<std::unique_ptr<RunningRoutine>> stopped;
    for (auto& running : routines) {
        if (!running->isRunning) stopped.push_back(std::move(running));
    }
    std::erase(routines, nullptr);
}

void RunningRoutine::Step() {
    lastStepFrame = Time::FrameCount();
    bool isWaiting = false;
    Guarded([&] { isWaiting = routine.Step(); });
    if (!isWaiting) Stop();
}
