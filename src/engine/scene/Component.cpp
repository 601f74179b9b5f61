/*
 * Moves a component through its life: Synchronize() compares whether it should run with whether it
 * does, and calls the hooks that close the gap.
 */
#include "engine/scene/Component.h"

#include "engine/scene/FrameLoop.h"

REGISTER(Component)

void Component::SetEnabled(bool value) {
    // A sibling that is still waking may get here first; what it asks for must outlast this one's Awake.
    Wake();
    enabled = value;
    Synchronize();
}

Ref<RunningRoutine> Component::StartRoutine(Routine routine) {
    if (IsDestroyed()) return nullptr;
    if (!object->IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object '{}'", object->Name());
        return nullptr;
    }
    // Set before the start, because the routine's first step runs at once and may itself call
    // StopAllRoutines().
    hasStartedRoutines = true;
    return RunningRoutine::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasStartedRoutines, false)) RunningRoutine::StopAllOf(*this);
}

bool Component::CanRun() const {
    return object->IsActiveInHierarchy() && !IsDestroyed();
}

void Component::Wake() {
    if (stage != Stage::Asleep || !CanRun()) return;
    // Keeps a SetEnabled() call inside Awake() from waking it twice, and holds OnEnable() back
    // until Awake() has returned.
    stage = Stage::Waking;
    Guarded([this] { Awake(); });
    stage = Stage::Awake;
}

void Component::Synchronize() {
    if (!CanRun()) StopAllRoutines();
    Wake();

    const bool shouldRun = stage >= Stage::Awake && enabled && CanRun();
    if (shouldRun == IsActiveAndEnabled()) return;
    if (shouldRun) {
        // The handle comes before the hook, so Listen() inside OnEnable() gets a live lease and a
        // nested Synchronize() does not enable again.
        activation = Handle::Acquire();
        FrameLoop::Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        activation.Release();
        Guarded([this] { OnDisable(); });
    }
}

Handle Component::ListeningLease() const {
    if (stage < Stage::Awake) throw std::logic_error("Listen belongs in OnEnable; to listen for life use Event::Add");
    return activation;
}
