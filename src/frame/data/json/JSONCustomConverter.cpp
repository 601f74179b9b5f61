/*
 * Converts dates, animation curves and key frames to JSON objects and back, and sets up the two
 * tables through which converters are found. Writing looks a converter up by type, reading by the
 * tag in the object. A curve hands its keys to the key frame converter, which it finds in the
 * table by type. Input that does not fit ends in a JsonError.
 */
#include "frame/data/json/JSONCustomConverter.h"

#include <array>
#include <functional>

#include <fmt/format.h>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace Ravel {
namespace {

// Missing and wrongly typed members fail alike. The reference points into the members, so it must
// not outlive them.
template <class T>
const T& Member(const JsonObject& members, std::string_view name) {
    const JsonValue* member = members.Find(name);
    const T* value = member ? member->Get<T>() : nullptr;
    if (!value) throw JsonError(fmt::format("\"{}\" is missing or of the wrong type", name));
    return *value;
}

// Goes through AsNumber where Member would insist on one exact type, so a number may be stored as
// an integer or as a float.
float NumberMember(const JsonObject& members, std::string_view name) {
    const JsonValue* member = members.Find(name);
    // The tangents of a stepped curve are infinite, and the words written for those read back as null.
    if (member && member->IsNull()) return 0;
    const auto number = member ? member->AsNumber() : std::nullopt;
    if (!number) throw JsonError(fmt::format("\"{}\" is missing or no number", name));
    return static_cast<float>(*number);
}

/// A date, optionally followed by a time, its fraction, and "Z" or an offset; in UTC, as the game keeps every date.
/// Without either it is the device's local time.
std::optional<DateTime> ParseIsoAsUtc(std::string_view text) {
    constexpr std::string_view Pattern = "yyyy-MM-ddTHH:mm:ss";
    // A bare date is tried first and counts as local midnight.
    if (const auto day = LocalDateTime::Parse(text, "yyyy-MM-dd")) return day->ToUniversalTime();
    auto date = DateTime::Parse(text.substr(0, Pattern.size()), Pattern);
    if (!date) return std::nullopt;
    // Relies on the parse above having matched all 19 characters, since remove_prefix must not go
    // past the end.
    text.remove_prefix(Pattern.size());

    if (text.starts_with('.')) {
        // Takes the point and the digits after it: ".25Z" gives ".25", read as 0.25 seconds, and
        // leaves "Z". When digits run to the end, find_first_not_of gives npos and substr takes
        // all the rest.
        const std::string_view fraction = text.substr(0, text.find_first_not_of("0123456789", 1));
        const auto seconds = ParseNumber<double>(fraction);
        if (!seconds) return std::nullopt;
        date = date->AddSeconds(*seconds);
        text.remove_prefix(fraction.size());
    }
    // With no zone given, the same clock reading is taken as local time and then converted.
    if (text.empty()) return LocalDateTime(date->Ticks()).ToUniversalTime();
    if (text == "Z") return date->WithKind(DateTimeKind::Utc);

    const bool isEast = text.starts_with('+');
    const auto offset = DateTime::Parse(text, isEast ? "+HH:mm" : "-HH:mm");
    if (!offset) return std::nullopt;
    // East of Greenwich the clock is ahead of UTC, so the offset is taken off: 12:00:00+02:00
    // becomes 10:00 UTC, and 12:00:00-05:00 becomes 17:00.
    return (isEast ? *date - offset->TimeOfDay() : *date + offset->TimeOfDay()).WithKind(DateTimeKind::Utc);
}

class JSONDateTimeConverter final : public JSONCustomConverter {
public:
    JSONDateTimeConverter() : JSONCustomConverter("DateTime", typeid(DateTime)) {}

    JsonValue Serialize(const std::any& value) const override {
        // Converted first, because the "Z" in the format is written whatever the date's kind. The
        // format ends at whole seconds, so a fraction is not written.
        const DateTime utc = std::any_cast<DateTime>(value).ToUniversalTime();
        return JsonObject{{TagKey, Tag()}, {"iso", utc.Format("yyyy-MM-ddTHH:mm:ssZ")}};
    }

    std::any Deserialize(const JsonObject& members) const override {
        const auto& text = Member<std::string>(members, "iso");
        const auto date = ParseIsoAsUtc(text);
        if (!date) throw JsonError(fmt::format("\"{}\" is no date", text));
        return *date;
    }
};

/// Writes no tag, so a key frame is read back only as part of a curve.
class JSONKeyFrameConverter final : public JSONCustomConverter {
public:
    JSONKeyFrameConverter() : JSONCustomConverter("Keyframe", typeid(Keyframe)) {}

    JsonValue Serialize(const std::any& value) const override {
        const auto key = std::any_cast<Keyframe>(value);
        return JsonObject{{"inTangent", key.inTangent}, {"outTangent", key.outTangent},     {"inWeight", key.inWeight},
                          {"outWeight", key.outWeight}, {"weightedMode", key.weightedMode}, {"time", key.time},
                          {"value", key.value}};
    }

    // All seven members must be there, though each may be null, which counts as 0.
    std::any Deserialize(const JsonObject& members) const override {
        return Keyframe{.time = NumberMember(members, "time"),
                        .value = NumberMember(members, "value"),
                        .inTangent = NumberMember(members, "inTangent"),
                        .outTangent = NumberMember(members, "outTangent"),
                        .inWeight = NumberMember(members, "inWeight"),
                        .outWeight = NumberMember(members, "outWeight"),
                        .weightedMode = ToInt<std::int16_t>(NumberMember(members, "weightedMode"))};
    }
};

class JSONAnimationCurveConverter final : public JSONCustomConverter {
public:
    JSONAnimationCurveConverter() : JSONCustomConverter("AnimationCurve", typeid(Curve)) {}

    JsonValue Serialize(const std::any& value) const override {
        JsonArray keys;
        for (const Keyframe& key : std::any_cast<const Curve&>(value).Keys()) keys.push_back(JsonValue::FromAny(key));
        return JsonObject{{TagKey, Tag()}, {"keys", std::move(keys)}};
    }

    std::any Deserialize(const JsonObject& members) const override {
        // Asked directly, since the keys carry no tag by which they could be found. at throws if
        // the key frame converter has been taken out of the table.
        const JSONCustomConverter& keyConverter = *Json::JsonConverters().at(typeid(Keyframe));
        Curve curve;
        for (const JsonValue& key : Member<JsonArray>(members, "keys")) {
            const auto* keyMembers = key.Get<JsonObject>();
            // One bad key fails the whole curve; no partly filled curve is returned.
            if (!keyMembers) throw JsonError("A curve's key is no object");
            curve.AddKey(std::any_cast<Keyframe>(keyConverter.Deserialize(*keyMembers)));
        }
        return curve;
    }
};

// keyOf is a pointer to a getter of the converter, Type or Tag, and picks what the table is keyed
// by. Each call makes its own converters, so the two tables share none.
template <class Key>
std::map<Key, Json::ConverterPtr> BuiltInConverters(auto keyOf) {
    const std::array<Json::ConverterPtr, 3> converters = {std::make_shared<JSONDateTimeConverter>(),
                                                          std::make_shared<JSONAnimationCurveConverter>(),
                                                          std::make_shared<JSONKeyFrameConverter>()};
    std::map<Key, Json::ConverterPtr> table;
    for (const auto& converter : converters) table.emplace(std::invoke(keyOf, *converter), converter);
    return table;
}

}  // namespace

// Built on first use, so it can be asked for during static initialisation too. Callers get the
// table itself and may change it; a converter that should both write and read by tag has to be
// entered in both tables.
std::map<std::type_index, Json::ConverterPtr>& Json::JsonConverters() {
    static auto table = BuiltInConverters<std::type_index>(&JSONCustomConverter::Type);
    return table;
}

std::map<std::string, Json::ConverterPtr>& Json::JsonConvertersString() {
    static auto table = BuiltInConverters<std::string>(&JSONCustomConverter::Tag);
    return table;
}

}  // namespace Ravel
