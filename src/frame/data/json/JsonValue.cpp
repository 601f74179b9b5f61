/*
 * Builds boxed values, and gives numbers, text and equality for whichever alternative a JsonValue
 * holds; lists, objects, dates and boxes become text through JSONSerializer.
 */
#include "frame/data/json/JsonValue.h"

#include "engine/core/Text.h"
#include "frame/data/json/JSONSerializer.h"

JsonValue JsonValue::FromAny(std::any content) {
    // A date has an alternative of its own and so compares by value; in a box it would compare by
    // pointer.
    if (const auto* date = std::any_cast<DateTime>(&content)) return *date;
    JsonValue boxed;
    boxed.value = Boxed{std::make_shared<const std::any>(std::move(content))};
    return boxed;
}

std::optional<double> JsonValue::AsNumber() const {
    return std::visit(
        []<class Held>(const Held& held) -> std::optional<double> {
            // bool is arithmetic in C++ and has to be excluded by name. An int64 beyond 2^53 may
            // be rounded here.
            if constexpr (std::is_arithmetic_v<Held> && !std::same_as<Held, bool>) return static_cast<double>(held);
            return std::nullopt;
        },
        value);
}

std::string JsonValue::ToString() const {
    return std::visit(
        [this]<class Held>(const Held& held) {
            // A string held directly comes back without quotes or escapes; one inside a list gets
            // both.
            if constexpr (std::is_arithmetic_v<Held> || std::same_as<Held, std::string>) return ToText(held);
            return IsNull() ? std::string() : Ravel::JSONSerializer::Serialize(*this);
        },
        value);
}

bool JsonValue::operator==(const JsonValue& other) const {
    return value == other.value;
}
