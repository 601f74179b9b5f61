#pragma once

/// What the JSON reader and writer agree on: which C++ types stand for which JSON shapes, and how deep they may nest.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "frame/data/json/JsonValue.h"

namespace Ravel {

template <class T>
concept Nullable =
    IsInstanceOf<T, std::optional> || IsInstanceOf<T, std::shared_ptr> || IsInstanceOf<T, std::unique_ptr>;

template <class T>
concept Map = requires {
    typename T::key_type;
    typename T::mapped_type;
};

template <class T>
concept Coordinates =
    std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Quaternion>;

/// Written as an object with a member for each field.
template <class T>
concept Record = Described<T> || Coordinates<T>;

/// Calls `visit(name, field)` for each field in the order in which they are written.
template <class T, class Visit>
void ForEachMember(T& record, Visit&& visit) {
    if constexpr (Coordinates<std::remove_const_t<T>>) {
        visit("x", record.x);
        visit("y", record.y);
        if constexpr (T::length() > 2) visit("z", record.z);
        if constexpr (T::length() > 3) visit("w", record.w);
    } else {
        ForEachField(record, visit);
    }
}

/// Counts one level of nesting while it lives, so that neither a hostile text nor a cycle can exhaust the stack.
class Nesting final {
public:
    static constexpr int MaxDepth = 512;

    explicit Nesting(int& initialDepth) : depth(initialDepth) {
        if (initialDepth == MaxDepth) throw JsonError("JSON is nested too deeply");
        ++initialDepth;
    }
    Nesting(const Nesting&) = delete;
    ~Nesting() { --depth; }

private:
    int& depth;
};

}  // namespace Ravel
