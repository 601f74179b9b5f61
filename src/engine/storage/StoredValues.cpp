/*
 * Turns the text of a flat JSON object into a map of typed values, and back. Reading drives
 * FlatReader through the parser's callbacks: each keeps a value under the last key seen or returns
 * false, which ends the parse and leaves the caller with nothing. Writing picks a Format overload
 * by the kind held. Both ways rest on one rule, that a number with a point or an exponent is a
 * float.
 */
#include "engine/storage/StoredValues.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

/// Reads numbers straight into 32-bit floats: going through a double would round twice.
using FloatJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, int64_t, uint64_t, float>;

std::string Format(int value) {
    return std::to_string(value);
}

std::string Format(float value) {
    constexpr float largest = std::numeric_limits<float>::max();
    // JSON has no NaN or infinity. NaN is tested for first, since clamp would let it through.
    std::string text = fmt::format("{}", std::isnan(value) ? 0.f : std::clamp(value, -largest, largest));
    // Without this, 3.0f would be written as "3" and read back as an integer; "1e+20" is already
    // marked by its exponent.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string Format(const std::string& value) {
    // The `replace` handler matters: the default one throws on bytes that are not UTF-8, and the
    // save would fail.
    return FloatJson(value).dump(-1, ' ', false, FloatJson::error_handler_t::replace);
}

/// Builds the values as the text is read, and stops at the first thing that no flat object of them holds: time grows
/// with the length of the text, and memory with what is kept, never with a tree of what is not.
class FlatReader final : public nlohmann::json_sax<FloatJson> {
public:
    StoredValues values;

    bool null() override { return false; }
    bool boolean(bool) override { return false; }
    bool number_integer(number_integer_t number) override { return Keep(number); }
    bool number_unsigned(number_unsigned_t number) override { return Keep(number); }
    bool number_float(number_float_t number, const string_t&) override { return Keep(StoredValue(number)); }
    bool string(string_t& text) override { return Keep(StoredValue(std::move(text))); }
    bool binary(binary_t&) override { return false; }
    // Gives true for the first brace only; a nested one finds isOpen already set and stops the
    // parse.
    bool start_object(std::size_t) override { return !std::exchange(isOpen, true); }
    bool key(string_t& name) override {
        pendingKey = std::move(name);
        return true;
    }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Keep(std::integral auto number) {
        // 2147483648 does not fit an int, so it fails the whole text instead of wrapping round.
        return std::in_range<int>(number) && Keep(StoredValue(static_cast<int>(number)));
    }
    bool Keep(StoredValue value) {
        // A bare `5` as the whole text arrives with no object open, and so with no key.
        if (!isOpen) return false;
        // If a key is repeated, the last value wins.
        values.insert_or_assign(std::move(pendingKey), std::move(value));
        return true;
    }

    bool isOpen = false;
    std::string pendingKey;
};

}  // namespace

std::optional<StoredValues> ParseStoredValues(std::string_view json) {
    FlatReader reader;
    if (!FloatJson::sax_parse(json, &reader)) return std::nullopt;
    return std::move(reader.values);
}

std::vector<std::string> DropOverlong(StoredValues& values, std::size_t longest) {
    std::vector<std::string> dropped;
    std::erase_if(values, [&](const auto& entry) {
        const auto* text = std::get_if<std::string>(&entry.second);
        if (entry.first.size() <= LongestStoredKey && (!text || text->size() <= longest)) return false;
        // Copied before the entry is erased. Two long keys that begin alike may give the same text
        // here.
        dropped.push_back(entry.first.substr(0, LongestStoredKey));
        return true;
    });
    return dropped;
}

std::string FormatStoredValue(const StoredValue& value) {
    return std::visit([](const auto& held) { return Format(held); }, value);
}

std::string FormatStoredValues(const StoredValues& values) {
    std::string text = "{";
    const char* separator = "";
    for (const auto& [key, value] : values) {
        // The exchange gives "" the first time and "," afterwards, so no comma trails. An empty
        // map gives just the two braces.
        text += fmt::format("{}\n  {}: {}", std::exchange(separator, ","), Format(key), FormatStoredValue(value));
    }
    return text + "\n}\n";
}
