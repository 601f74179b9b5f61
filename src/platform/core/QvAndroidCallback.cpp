#include "platform/core/QvAndroidCallback.h"

#include "engine/scene/Scene.h"
#include "frame/app/Scheduler.h"

namespace {

/// The scheduler drops the tasks of a dead target, so late answers need one that outlives every scene.
SceneObject& DummyObject() {
    static Ref<SceneObject> dummyObject;
    if (!IsLive(dummyObject)) {
        dummyObject = &Scene::Create("AndroidCallbacksDummy");
        Scene::KeepAcrossScenes(*dummyObject);
    }
    return *dummyObject;
}

}  // namespace

void QvAndroidCallback::Setup(Callback<const JavaArguments&> callback, float delay) {
    proxyCallback = std::move(callback);
    time = delay;
}

void QvAndroidCallback::DynamicInvoke(const JavaArguments& args) const {
    if (!proxyCallback) return;
    if (time < 0) return proxyCallback(args);

    constexpr bool IsUnscaled = true;
    const auto deliver = [callback = proxyCallback, args] { callback(args); };
    Scheduler::Instance()->CallMethodWithDelay(&DummyObject(), deliver, time, IsUnscaled);
}
