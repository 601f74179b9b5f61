#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"

/// Calls `function` with the arguments, or without them when it takes none.
template <class Function, class... Args>
requires std::invocable<Function&, Args...> || std::invocable<Function&>
void CallWithOptionalArgs(Function& function, Args&&... args) {
    if constexpr (std::invocable<Function&, Args...>) {
        function(std::forward<Args>(args)...);
    } else {
        function();
    }
}

/// A stored call. Calling an empty one does nothing, it may replace itself while it runs, and the function behind it
/// may leave out all of the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Function>
    requires(!std::same_as<Function, Callback> && (std::invocable<Function&, Args...> || std::invocable<Function&>))
        Callback(Function function)
        : target(std::make_shared<std::function<void(Args...)>>([function = std::move(function)](Args... args) mutable {
              CallWithOptionalArgs(function, std::forward<Args>(args)...);
          })) {}

    explicit operator bool() const { return target != nullptr; }
    /// Copies of one callback are equal.
    bool operator==(const Callback&) const = default;

    void operator()(Args... args) const {
        if (const auto running = target) (*running)(std::forward<Args>(args)...);
    }

private:
    std::shared_ptr<std::function<void(Args...)>> target;
};

/// Ties a method of `owner`, or a lambda that captures it, to its life: once it is destroyed the call does nothing.
/// This is the only way in which `this` goes into a callback that may come late.
template <class Owner, class Function>
auto Bind(Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return Bind(owner, std::bind_front(function, owner));
    } else {
        return
            [alive = Ref<const Object>(owner), function = std::move(function)]<class... Args>(Args&&... args) mutable {
                if (IsLive(alive)) CallWithOptionalArgs(function, std::forward<Args>(args)...);
            };
    }
}
