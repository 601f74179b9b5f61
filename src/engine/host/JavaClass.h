#pragma once

#include <string>
#include <string_view>

#include "engine/host/JavaValue.h"

/// The phone's Java side as a whole. On the desktop a stand-in implements it; tests may put a fake in its place.
class JavaDispatcher {
public:
    virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                                 const JavaArguments& arguments) = 0;
    virtual JavaValue GetStatic(std::string_view className, std::string_view field) = 0;

protected:
    ~JavaDispatcher() = default;
};

/// A Java class, by its fully qualified name: the one place where the game and the phone meet.
///
///     store.CallStatic<bool>("IsOwned", {productId})
class JavaClass final {
public:
    explicit JavaClass(std::string initialName) : name(std::move(initialName)) {}

    const std::string& Name() const { return name; }

    template <class Result = void>
    Result CallStatic(std::string_view method, const JavaArguments& arguments = {}) const {
        const JavaValue result = dispatcher ? dispatcher->CallStatic(name, method, arguments) : JavaValue();
        if constexpr (!std::is_void_v<Result>) return result.As<Result>();
    }

    template <class Result>
    Result GetStatic(std::string_view field) const {
        return dispatcher ? dispatcher->GetStatic(name, field).As<Result>() : Result{};
    }

    /// Without a dispatcher, calls do nothing and every result is null.
    static void SetDispatcher(JavaDispatcher* value) { dispatcher = value; }

private:
    static inline JavaDispatcher* dispatcher = nullptr;

    std::string name;
};
