#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class JavaProxy;

using JavaString = std::optional<std::string>;
using JavaStrings = std::vector<JavaString>;
using JavaBytes = std::vector<uint8_t>;

/// An argument or result of a call to the phone's Java side. Null is a value of its own, distinct from an empty string
/// or array; an empty optional or pointer becomes null, and so does the result of a method that has none.
class JavaValue final {
public:
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool initialValue) : value(initialValue) {}
    JavaValue(int32_t initialValue) : value(initialValue) {}
    JavaValue(int64_t initialValue) : value(initialValue) {}
    JavaValue(float initialValue) : value(initialValue) {}
    JavaValue(double initialValue) : value(initialValue) {}
    JavaValue(std::string initialValue) : value(std::move(initialValue)) {}
    JavaValue(std::string_view initialValue) : value(std::string(initialValue)) {}
    JavaValue(const char* initialValue) : value(std::string(initialValue)) {}
    JavaValue(JavaBytes initialValue) : value(std::move(initialValue)) {}
    JavaValue(JavaStrings initialValue) : value(std::move(initialValue)) {}
    JavaValue(const std::vector<std::string>& initialValue)
        : value(JavaStrings(initialValue.begin(), initialValue.end())) {}
    template <std::derived_from<JavaProxy> Proxy>
    JavaValue(std::shared_ptr<Proxy> proxy) {
        if (proxy) value = std::shared_ptr<JavaProxy>(std::move(proxy));
    }
    template <class T>
    JavaValue(const std::optional<T>& optional) : JavaValue(optional ? JavaValue(*optional) : JavaValue()) {}

    bool IsNull() const { return Is<std::monostate>(); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }

    /// Null reads as `T{}`: ask for a `JavaString` to tell it from "". Throws if the value is of another type.
    template <class T>
    T As() const {
        if (IsNull()) return T{};
        return std::get<std::conditional_t<std::is_same_v<T, JavaString>, std::string, T>>(value);
    }

    /// As it would be written in Java source: `"text"`, `true`, `0.5`, `["a", null]`; also `proxy` and `bytes[4]`.
    std::string ToString() const;

    bool operator==(const JavaValue&) const = default;

private:
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JavaBytes, JavaStrings,
                 std::shared_ptr<JavaProxy>>
        value;
};

using JavaArguments = std::vector<JavaValue>;

/// A callback handed to the Java side, which keeps it for as long as it may answer.
class JavaProxy {
public:
    virtual ~JavaProxy() = default;

    /// Called on the main thread, and never inside the call that passed the proxy.
    virtual void OnCallback(const JavaArguments& arguments) = 0;
};
