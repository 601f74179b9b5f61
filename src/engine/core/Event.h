#pragma once

#include <array>
#include <cstring>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"

/// What an Event does regardless of its arguments.
class EventBase {
public:
    /// Removes the latest subscription of this listener and method.
    template <class Method>
    void Remove(const Object* listener, Method method) {
        RemoveLast(listener, KeyOf(method));
    }
    /// Removes the latest subscription of a free or static function.
    template <class... Params>
    void Remove(void (*function)(Params...)) {
        RemoveLast(nullptr, KeyOf(function));
    }
    void RemoveAll(const Object* listener);
    void Clear() { subscriptions.clear(); }
    bool HasListeners() const;

protected:
    /// The bytes of a pointer to a method or function; zero for a lambda.
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    struct Subscription {
        Ref<const Object> listener;
        std::optional<Handle> lease;  ///< Ends the subscription when it turns stale; none lasts for ever.
        Key key;
        std::shared_ptr<void> callback;

        bool HasEnded() const { return lease && !(lease->IsAlive() && IsLive(listener)); }
    };

    template <class Function>
    static Key KeyOf(const Function& function) {
        Key key{};
        if constexpr (!std::is_class_v<Function>) std::memcpy(key.data(), &function, sizeof function);
        return key;
    }

    void Subscribe(Subscription subscription);
    void Raise(const std::function<void(void* callback)>& call) const;

private:
    void RemoveLast(const Object* listener, const Key& key);

    std::vector<Subscription> subscriptions;
};

/// Calls its listeners in the order in which they subscribed, over a snapshot, skipping the destroyed. A listener may
/// subscribe twice, raise the event again, or leave out all of the arguments. One that throws does not stop the rest.
/// Components usually subscribe through Component::Listen.
template <class... Args>
class Event : public EventBase {
public:
    /// Subscribes a method of `listener`, or a lambda that captures it, until it is removed or destroyed.
    template <class Listener, class Function>
    void Add(Listener* listener, Function function) {
        AddWhile(Ref<const Object>(listener)->GetHandle(), listener, std::move(function));
    }

    /// Subscribes a function that belongs to no object.
    template <class Function>
    void Add(Function function) {
        const Key key = KeyOf(function);
        Subscribe({nullptr, std::nullopt, key, std::make_shared<Callback<Args...>>(std::move(function))});
    }

    /// Subscribes for as long as `lease` is alive.
    template <class Listener, class Function>
    void AddWhile(Handle lease, Listener* listener, Function function) {
        const Key key = KeyOf(function);
        Subscribe({listener, lease, key, std::make_shared<Callback<Args...>>(Bind(listener, std::move(function)))});
    }

    void operator()(Args... args) const {
        Raise([&](void* callback) { (*static_cast<Callback<Args...>*>(callback))(args...); });
    }
};
