/*
 * Moves the clock on, then calls the components' hooks in a set order. Enlist files an activation
 * among the pending starts, unless its component has started, and under each tick it takes part
 * in. RunTick empties the pending starts before it walks its list, so Start comes ahead of a
 * component's ticks. Broadcast uses no list and asks the scene.
 */
#include "engine/scene/FrameLoop.h"

namespace {

/// A component for the length of one activation. Disabling it needs no search: the entry just turns stale.
struct Entry {
    Handle activation;
    Component* component;

    bool IsStale() const { return !activation.IsAlive(); }
};

std::vector<Entry> pendingStarts;
std::map<unsigned, std::vector<Entry>> tickLists;

}  // namespace

void FrameLoop::RunFrame(double realSeconds) {
    ++Time::frameCount;
    Time::realNow += realSeconds;
    // Only the game's clock is capped: after a long stall it falls behind realNow, and
    // RunFixedSteps has less to catch up on.
    Time::unscaledDelta = std::min(static_cast<float>(realSeconds), Time::MaxFrameStep);
    Time::delta = Time::unscaledDelta * Time::scale;
    Time::now += Time::delta;

    Guarded(Scene::LoadPending);
    OnFrameStart();
    RunPendingStarts();
    RunFixedSteps();
    RunTick(Component::UpdateTick, &Component::Update);
    RunningRoutine::ResumeAll(false);
    RunTick(Component::AnimateTick, &Component::Animate);
    RunTick(Component::LateTick, &Component::LateUpdate);
    OnDraw();
    RunTick(Component::GuiTick, &Component::OnGUI);
    RunningRoutine::ResumeAll(true);
    Scene::FreeDestroyed();
    OnFrameEnd();
}

void FrameLoop::ReportPause(bool isPaused) {
    Broadcast([&](Component& component) { component.OnApplicationPause(isPaused); });
}

void FrameLoop::ReportFocus(bool hasFocus) {
    Broadcast([&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void FrameLoop::Quit() {
    Broadcast(&Component::OnApplicationQuit);
    Scene::Clear();
}

void FrameLoop::Enlist(Component& component) {
    const Entry entry{component.activation, &component};
    if (component.stage != Component::Stage::Started) pendingStarts.push_back(entry);
    for (unsigned tick = 0; tick < Component::TickCount; ++tick) {
        if (component.ticks & 1u << tick) tickLists[tick].push_back(entry);
    }
}

void FrameLoop::RunPendingStarts() {
    // A Start may enable further components. They land in the emptied queue, not in the batch
    // being walked, and the next round starts them.
    while (!pendingStarts.empty()) {
        for (const Entry& entry : std::exchange(pendingStarts, {})) {
            if (entry.IsStale()) continue;
            // Marked before the call, so neither a second entry nor a Start that fails leads to
            // another Start.
            if (std::exchange(entry.component->stage, Component::Stage::Started) == Component::Stage::Started) continue;
            Guarded([&] { entry.component->Start(); });
        }
    }
}

void FrameLoop::RunFixedSteps() {
    // The remainder carries over: with a step of 0.02, a delta of 0.05 gives two steps and leaves
    // 0.01 for the next frame.
    for (Time::unsteppedTime += Time::delta; Time::unsteppedTime >= Time::FixedStep;
         Time::unsteppedTime -= Time::FixedStep) {
        Time::isInFixedStep = true;
        RunTick(Component::FixedTick, &Component::FixedUpdate);
        OnFixedStep();
        Time::isInFixedStep = false;
    }
    OnStepsDone();
}

void FrameLoop::RunTick(Component::Tick tick, void (Component::*hook)()) {
    RunPendingStarts();
    std::vector<Entry>& list = tickLists[tick];
    std::erase_if(list, std::mem_fn(&Entry::IsStale));
    // What is enabled during the pass waits for the next one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // A copy, since a hook that enables a component can make the list grow and move its
        // entries.
        const Entry entry = list[i];
        if (!entry.IsStale()) Guarded([&] { (entry.component->*hook)(); });
    }
}

void FrameLoop::Broadcast(const std::function<void(Component&)>& call) {
    for (Component* component : Scene::FindAll<Component>()) {
        if (component->stage != Component::Stage::Asleep && !component->IsDestroyed())
            Guarded([&] { call(*component); });
    }
}
