#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "frame/data/json/JsonValue.h"

namespace Ravel {

/// Writes a type as a plain JSON object in place of its fields, and reads it back from an object that names its tag
/// under "__type". Dates, curves and key frames have one from the start.
class JSONCustomConverter {
public:
    static constexpr const char* TagKey = "__type";

    JSONCustomConverter(std::string initialTag, std::type_index initialType)
        : tag(std::move(initialTag)), type(initialType) {}
    virtual ~JSONCustomConverter() = default;

    bool IsCanBeDeserialized(std::string_view otherTag) const { return otherTag == tag; }
    bool IsCanBeDeserialized(std::type_index otherType) const { return otherType == type; }
    const std::string& Tag() const { return tag; }
    std::type_index Type() const { return type; }

    virtual JsonValue Serialize(const std::any& value) const = 0;
    /// Throws JsonError when a member is missing or makes no sense.
    virtual std::any Deserialize(const JsonObject& members) const = 0;

private:
    std::string tag;
    std::type_index type;
};

namespace Json {

using ConverterPtr = std::shared_ptr<const JSONCustomConverter>;

/// By the exact type that they write.
std::map<std::type_index, ConverterPtr>& JsonConverters();
/// By the tag that they read.
std::map<std::string, ConverterPtr>& JsonConvertersString();

}  // namespace Json
}  // namespace Ravel
