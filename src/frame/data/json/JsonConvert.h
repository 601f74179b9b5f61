#pragma once

/// The game's JSON: level files, stored objects and server messages.
///
/// A record is any struct with a RECORD or FIELDS line. Its fields may be numbers, bools, strings, enumerations,
/// vectors, dates, curves, other records, std::vector, maps (OrderedMap keeps the order) and JsonValue. What may be
/// null is a std::optional.

#include "frame/app/CustomDebug.h"
#include "frame/data/json/JSONParser.h"
#include "frame/data/json/JSONSerializer.h"

namespace Ravel::Json {

template <class T>
std::string Serialize(const T& value) {
    return JSONSerializer::Serialize(value);
}

template <class T>
std::optional<T> Deserialize(std::string_view json) {
    return JSONParser::Parse<T>(json);
}

/// Logs a value's text before and after a round trip, to try out a new record.
template <class T>
void SerializeTest(const T& value) {
    const std::string json = Serialize(value);
    CustomDebug::Log("{}", json);
    CustomDebug::Log("{} {}", TypeName<T>(), Serialize(Deserialize<T>(json)));
}

}  // namespace Ravel::Json

namespace JsonConvert {

template <class T>
std::string SerializeObject(const T& value) {
    return Ravel::Json::Serialize(value);
}

/// Nothing for null or a malformed object. Throws JsonError for a text that is empty, cut off or of another type.
template <class T>
std::optional<T> DeserializeObject(std::string_view json) {
    return Ravel::Json::Deserialize<T>(json);
}

/// See Ravel::StrictReading.
using StrictReading = Ravel::StrictReading;

/// For text from outside, where every kind of failure means the same: no answer.
template <class T>
std::optional<T> TryDeserializeObject(std::string_view json) {
    try {
        return DeserializeObject<T>(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace JsonConvert
