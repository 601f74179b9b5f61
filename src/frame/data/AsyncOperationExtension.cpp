#include "frame/data/AsyncOperationExtension.h"

namespace AsyncOperationExtension {
namespace {

class AsyncOperationBehaviour final : public Component {};

Ref<AsyncOperationBehaviour> behaviour;
std::vector<Ref<RunningRoutine>> allRoutines;

Routine Poll(std::function<bool()> isDone, Callback<> finished) {
    while (!isDone()) co_await NextFrame();
    finished();
}

}  // namespace

Ref<RunningRoutine> StartRoutine(std::function<bool()> isDone, Callback<> finished) {
    Initialize();
    const Ref<RunningRoutine> routine = behaviour->StartRoutine(Poll(std::move(isDone), std::move(finished)));
    std::erase(allRoutines, Ref<RunningRoutine>());
    allRoutines.push_back(routine);
    return routine;
}

Ref<RunningRoutine> StartRoutine(Routine sequence, Callback<> finished) {
    const auto steps = std::make_shared<Routine>(std::move(sequence));
    return StartRoutine([steps] { return !steps->Step(); }, std::move(finished));
}

Ref<RunningRoutine> CallInNextFrame(Callback<> action) {
    return StartRoutine([hasWaited = false]() mutable { return std::exchange(hasWaited, true); }, std::move(action));
}

void StopRoutine(const Ref<RunningRoutine>& routine) {
    if (routine && std::erase(allRoutines, routine) > 0) routine->Stop();
}

void Initialize() {
    if (IsLive(behaviour)) return;
    SceneObject& host = Scene::Create("AsyncOperationExtension_Routine");
    Scene::KeepAcrossScenes(host);
    behaviour = host.AddComponent<AsyncOperationBehaviour>();
}

}  // namespace AsyncOperationExtension
