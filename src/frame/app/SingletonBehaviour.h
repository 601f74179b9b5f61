#pragma once

#include "engine/scene/Scene.h"

namespace InternalSingleton {

/// Keeps track of the one instance of a class of manager.
class SceneSingleton final {
public:
    using Adder = Component& (*)(SceneObject&);

    constexpr explicit SceneSingleton(std::string_view initialTypeName) : typeName(initialTypeName) {}

    /// The persistent parent of all that were made on demand.
    static Transform& AutocreateRoot();

    void InternalAwake(Component& awoken);
    void InternalDestroy();
    /// With `add`, makes a missing instance, unless the last one has been destroyed.
    Component* GetSingleton(Adder add) { return instance || !add ? instance.Get() : Create(add); }

private:
    Component* Create(Adder add);

    std::string_view typeName;
    Ref<Component> instance;
    int globalInstanceCount = 0;
    bool destroySingletonCalled = false;
};

}  // namespace InternalSingleton

/// The base of a manager: a component that exists once and is reached through its class. The first to wake is the
/// instance. One that overrides Awake or OnDestroy calls the base's too; its COMPONENT line names Component as the
/// base.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// Makes one, without any data from a template, when none has woken yet. Once the last one has been destroyed it is
    /// empty for good, so that no manager comes back to life while the game shuts down.
    static Ref<T> Instance() {
        return static_cast<T*>(
            registry.GetSingleton([](SceneObject& host) -> Component& { return host.AddComponent<T>(); }));
    }
    static Ref<T> InstanceIfExist() { return static_cast<T*>(registry.GetSingleton(nullptr)); }

protected:
    virtual bool IsSingletonObject() const { return true; }

    void Awake() override {
        if (IsSingletonObject()) registry.InternalAwake(*this);
    }
    void OnDestroy() override {
        if (IsSingletonObject()) registry.InternalDestroy();
    }

private:
    static inline InternalSingleton::SceneSingleton registry{TypeName<T>()};
};
