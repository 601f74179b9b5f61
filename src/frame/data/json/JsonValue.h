#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"
#include "frame/util/OrderedMap.h"

/// A text that cannot be read as the type asked for, or a value that cannot be written.
class JsonError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = OrderedMap<std::string, JsonValue>;

/// A value whose type is known only at run time: a slot of untyped JSON. It keeps
/// the type that it was given, so 1 and 1.0f differ. The default is null.
class JsonValue final {
public:
    /// Any other type that has a converter, such as a Curve. Only copies of one box are equal.
    struct Boxed {
        std::shared_ptr<const std::any> content;

        bool operator==(const Boxed&) const = default;
    };
    using Variant = std::variant<std::nullptr_t, bool, int, std::int64_t, float, double, std::string, DateTime,
                                 JsonArray, JsonObject, Boxed>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(std::same_as<bool> auto flag) : value(flag) {}
    JsonValue(int number) : value(number) {}
    JsonValue(std::int64_t number) : value(number) {}
    JsonValue(float number) : value(number) {}
    JsonValue(double number) : value(number) {}
    JsonValue(const char* text) : value(std::string(text)) {}
    JsonValue(std::string_view text) : value(std::string(text)) {}
    JsonValue(std::string text) : value(std::move(text)) {}
    JsonValue(DateTime date) : value(date) {}
    JsonValue(JsonArray array) : value(std::move(array)) {}
    JsonValue(JsonObject object) : value(std::move(object)) {}
    static JsonValue FromAny(std::any content);

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
    /// Null unless the value is exactly a T.
    template <class T>
    const T* Get() const {
        return std::visit(
            []<class Held>(const Held& held) -> const T* {
                if constexpr (std::same_as<Held, T>) return &held;
                if constexpr (std::same_as<Held, Boxed>) return std::any_cast<T>(held.content.get());
                return nullptr;
            },
            value);
    }
    /// Any of the four kinds of number.
    std::optional<double> AsNumber() const;
    const Variant& AsVariant() const { return value; }
    /// A text as it is, a number or bool as ToText writes it, null as nothing, and all else as JSON.
    std::string ToString() const;

    bool operator==(const JsonValue& other) const;

private:
    Variant value;
};
