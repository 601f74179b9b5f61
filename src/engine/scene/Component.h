#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/RunningRoutine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Type.h"

/// Inside a component: names its nearest base that has fields, and lists the fields that templates may set and that
/// copies get. The class's .cpp file then says REGISTER(Class).
#define COMPONENT(Class, Base, ...) FIELDS(Class, Base, __VA_ARGS__)

/// A piece of behaviour on a scene object, which owns it.
///
/// Awake runs once, when the object is first active, even if the component is disabled; OnEnable and OnDisable run
/// whenever it begins and ceases to be enabled on an active object. All three run inside the call that caused them,
/// an object's components in order, and children before their parent, except that Destroy disables the parent first.
/// Start runs once before the first update.
/// Constructors also run for templates, so they only set defaults.
class Component : public Object {
public:
    SceneObject& GetObject() const { return *object; }
    Transform& GetTransform() const { return object->GetTransform(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return activation.IsAlive(); }

    /// Short for the same call on the object.
    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }

    /// Runs the routine's first step at once. It ends when the object is deactivated or destroyed, but not when the
    /// component is disabled. On an inactive object nothing runs.
    Ref<RunningRoutine> StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// For what the engine animates: after updates and routines, before late updates.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    /// The immediate-mode pass, after drawing.
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    /// At the end of the frame of its destruction, if it ever woke. All that goes with it is still there.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    /// See SceneObject::SendMessage.
    virtual void OnMessage(std::string_view /*name*/, Object* /*argument*/) {}

    /// Subscribes a method, or a lambda, until this component is next disabled. Call it from OnEnable.
    template <class Self, class Result, class... Params, class... Args>
    void Listen(Event<Args...>& event, Result (Self::*method)(Params...)) {
        event.AddWhile(ListeningLease(), static_cast<Self*>(this), method);
    }
    template <class Lambda, class... Args>
    requires std::is_class_v<Lambda>
    void Listen(Event<Args...>& event, Lambda lambda) { event.AddWhile(ListeningLease(), this, std::move(lambda)); }

private:
    friend class FrameLoop;
    friend class Scene;
    friend class SceneObject;
    friend class Type;

    enum class Stage { Asleep, Waking, Awake, Started };
    /// The hooks that run every frame. A component is only listed for those that its class overrides.
    enum Tick : unsigned { FixedTick, UpdateTick, AnimateTick, LateTick, GuiTick, TickCount };

    template <class T>
    static constexpr unsigned TicksOf() {
        using Inherited = void (Component::*)();
        return !requires {
            { &T::FixedUpdate } -> std::same_as<Inherited>;
        }
        << FixedTick | !requires {
            { &T::Update } -> std::same_as<Inherited>;
        }
        << UpdateTick | !requires {
            { &T::Animate } -> std::same_as<Inherited>;
        }
        << AnimateTick | !requires {
            { &T::LateUpdate } -> std::same_as<Inherited>;
        }
        << LateTick | !requires {
            { &T::OnGUI } -> std::same_as<Inherited>;
        }
        << GuiTick;
    }

    bool CanRun() const;
    void Wake();
    /// Runs whichever of Awake, OnEnable and OnDisable the current state calls for.
    void Synchronize();
    Handle ListeningLease() const;

    SceneObject* object = nullptr;
    Handle activation;  ///< Alive while active and enabled.
    Stage stage = Stage::Asleep;
    unsigned ticks = 0;
    bool hasStartedRoutines = false;
    bool enabled = true;

    FIELDS(Component, Object, enabled)
};

template <class T>
T& SceneObject::AddComponent() {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component), Component::TicksOf<T>()).Synchronize();
    return added;
}

template <class T>
constexpr unsigned Type::TicksOf() {
    if constexpr (std::derived_from<T, Component>) return Component::TicksOf<T>();
    return 0;
}
