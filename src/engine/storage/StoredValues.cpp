#include "engine/storage/StoredValues.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonNesting.h"

namespace {

/// Reads numbers straight into 32-bit floats: going through a double would round twice.
using FloatJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, int64_t, uint64_t, float>;

std::optional<StoredValue> ToStoredValue(const FloatJson& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_float()) return json.get<float>();
    const bool isInt = json.is_number_unsigned() ? std::in_range<int>(json.get<uint64_t>())
                                                 : json.is_number_integer() && std::in_range<int>(json.get<int64_t>());
    if (isInt) return json.get<int>();
    return std::nullopt;
}

std::string Format(int value) {
    return std::to_string(value);
}

std::string Format(float value) {
    constexpr float largest = std::numeric_limits<float>::max();
    std::string text = fmt::format("{}", std::isnan(value) ? 0.f : std::clamp(value, -largest, largest));
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string Format(const std::string& value) {
    return FloatJson(value).dump(-1, ' ', false, FloatJson::error_handler_t::replace);
}

}  // namespace

std::optional<StoredValues> ParseStoredValues(std::string_view json) {
    if (!JsonNesting::IsWithinLimit(json)) return std::nullopt;
    const FloatJson document = FloatJson::parse(json, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    StoredValues values;
    for (const auto& [key, member] : document.items()) {
        std::optional<StoredValue> value = ToStoredValue(member);
        if (!value) return std::nullopt;
        values.emplace(key, std::move(*value));
    }
    return values;
}

std::string FormatStoredValue(const StoredValue& value) {
    return std::visit([](const auto& held) { return Format(held); }, value);
}

std::string FormatStoredValues(const StoredValues& values) {
    std::string text = "{";
    const char* separator = "";
    for (const auto& [key, value] : values) {
        text += fmt::format("{}\n  {}: {}", std::exchange(separator, ","), Format(key), FormatStoredValue(value));
    }
    return text + "\n}\n";
}
