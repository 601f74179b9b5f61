#pragma once

#include "engine/scene/Scene.h"

/// Lets code that is no component wait across frames. The routines run on a host object that outlives every scene.
/// The first step runs at once, so `finished` may be called before StartRoutine returns.
namespace AsyncOperationExtension {

/// Waits until the condition holds.
Ref<RunningRoutine> StartRoutine(std::function<bool()> isDone, Callback<> finished = nullptr);
/// Waits for a request, such as an HttpCall.
template <class Task>
Ref<RunningRoutine> StartRoutine(std::shared_ptr<Task> task, Callback<> finished = nullptr) {
    return StartRoutine([task] { return task->IsDone(); }, std::move(finished));
}
/// Takes one step a frame, whatever the sequence waits for.
Ref<RunningRoutine> StartRoutine(Routine sequence, Callback<> finished = nullptr);
/// Waits for one frame.
Ref<RunningRoutine> CallInNextFrame(Callback<> action);

/// `finished` is then never called. Does nothing for a routine that was not started here.
void StopRoutine(const Ref<RunningRoutine>& routine);
/// Makes the host, if it is missing.
void Initialize();

}  // namespace AsyncOperationExtension
