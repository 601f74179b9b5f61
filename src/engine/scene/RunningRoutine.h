#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

class Component;

/// A routine that has been started. The frame loop owns it; a Ref to it reads as empty once it has been cleared away.
class RunningRoutine final : public Object {
public:
    RunningRoutine(Component& owner, Routine routine);

    bool IsRunning() const { return isRunning; }
    /// May be called from inside the routine, which then runs on to its next wait.
    void Stop() { isRunning = false; }

private:
    friend class Component;
    friend class FrameLoop;
    friend class Scene;

    static Ref<RunningRoutine> Start(Component& owner, Routine routine);
    static void StopAllOf(const Component& owner);
    static void ResumeAll(bool isEndOfFrame);
    static void SweepStopped();

    void Step();

    Ref<Component> owner;
    Routine routine;
    int lastStepFrame = 0;
    bool isRunning = true;
};
