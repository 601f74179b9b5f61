#pragma once

#include <memory>

#include "engine/core/Object.h"

std::unique_ptr<Object> CloneObject(const Object& original);

/// A field that owns one object of any registered class derived from T, and copies it when it is copied itself.
/// In data: `{type: ClassName, field: value}`, or just the class's name.
template <class T>
class Polymorphic {
public:
    using Target = T;

    Polymorphic() = default;
    explicit Polymorphic(std::unique_ptr<T> initialObject) : object(std::move(initialObject)) {}
    Polymorphic(const Polymorphic& other) : object(other ? static_cast<T*>(CloneObject(*other).release()) : nullptr) {}
    Polymorphic(Polymorphic&&) noexcept = default;
    Polymorphic& operator=(Polymorphic other) noexcept {
        object = std::move(other.object);
        return *this;
    }

    T* Get() const { return object.get(); }
    explicit operator bool() const { return object != nullptr; }
    T* operator->() const { return object.get(); }
    T& operator*() const { return *object; }

private:
    std::unique_ptr<T> object;
};
