#include "frame/app/SingletonBehaviour.h"

#include "frame/app/CustomDebug.h"

namespace InternalSingleton {

Transform& SceneSingleton::AutocreateRoot() {
    constexpr const char* RootName = "AutoSingletons";
    static Ref<SceneObject> root;
    if (!root) root = Scene::Find(RootName);
    if (!root) {
        root = Scene::Create(RootName);
        Scene::KeepAcrossScenes(*root);
    }
    return root->GetTransform();
}

void SceneSingleton::InternalAwake(Component& awoken) {
    if (++globalInstanceCount > 1)
        return CustomDebug::LogWarning("More than one awake of SingletonBehaviour {}", typeName);
    instance = awoken;
}

void SceneSingleton::InternalDestroy() {
    if (globalInstanceCount <= 0)
        return CustomDebug::LogWarning("More than one destroy of SingletonBehaviour {}", typeName);
    if (--globalInstanceCount > 0) return;
    destroySingletonCalled = true;
    instance = nullptr;
}

Component* SceneSingleton::Create(Adder add) {
    if (destroySingletonCalled) return nullptr;
    SceneObject& host = Scene::Create(std::string(typeName));
    instance = add(host);
    host.GetTransform().SetParent(&AutocreateRoot());
    CustomDebug::LogWarning("Create singleton : {}", typeName);
    return instance.Get();
}

}  // namespace InternalSingleton
