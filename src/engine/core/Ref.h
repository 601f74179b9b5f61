#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Object.h"

[[noreturn]] void ThrowEmptyRef(std::string_view typeName);

/// How an Object is held beyond one call. It reads as empty from the end of the frame in which its target was
/// destroyed, and using an empty one throws. T may be an interface, and may be incomplete in a header.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* initialTarget) : target(initialTarget), handle(initialTarget ? HandleOf(*initialTarget) : Handle()) {}
    Ref(T& initialTarget) : Ref(&initialTarget) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty.
    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return handle.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!handle.IsAlive()) ThrowEmptyRef(TypeName<T>());
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static Handle HandleOf(const T& target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object&>(target).GetHandle();
        } else {
            return dynamic_cast<const Object&>(target).GetHandle();
        }
    }

    T* target = nullptr;
    Handle handle;
};

/// Whether the target may still get callbacks: present, and not destroyed earlier in this frame.
template <class T>
bool IsLive(const Ref<T>& ref) {
    return ref && !ref->IsDestroyed();
}
