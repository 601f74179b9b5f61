/*
 * Turns a typed value into JSON by picking a branch for its type at compile time and recursing
 * into its parts. One writer serves one call of Serialize, and all branches append to its text.
 * Objects and lists go through Enclose, which writes the brackets and counts the depth, while
 * Separate decides on commas from the last character written.
 */
#pragma once

#include <ranges>
#include <string>

#include "frame/data/json/JSONCustomConverter.h"
#include "frame/data/json/JsonShape.h"
#include "frame/util/Guid.h"

namespace Ravel {

/// Writes a value as JSON without white space. A record leaves its null fields out, enumerations are numbers, map keys
/// that are numbers stay unquoted, and everything outside printable ASCII is escaped.
class JSONSerializer final {
public:
    /// Makes the next text name its enumerators.
    static inline bool SerializeEnumAsString = false;

    template <class T>
    static std::string Serialize(const T& value) {
        JSONSerializer writer;
        writer.SerializeValue(value);
        // A member is not moved from implicitly on return, so without std::move the whole text
        // would be copied.
        return std::move(writer.text);
    }

private:
    template <class T>
    void SerializeValue(const T& value) {
        // The order of the branches matters: a std::string is also a range, a map is too, and bool
        // and char are also integral. Tested later, true would come out as 1 and a string as a
        // list.
        if constexpr (std::same_as<T, std::nullptr_t>) {
            text += "null";
        } else if constexpr (Nullable<T>) {
            // Reached for list elements and map values too, where a null is written out to keep
            // its place.
            value ? SerializeValue(*value) : SerializeValue(nullptr);
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            SerializeString(value);
        } else if constexpr (std::same_as<T, char>) {
            SerializeString({&value, 1});
        } else if constexpr (std::same_as<T, bool>) {
            text += value ? "true" : "false";
        } else if constexpr (std::integral<T>) {
            text += std::to_string(value);
        } else if constexpr (std::floating_point<T>) {
            SerializeFloat(value);
        } else if constexpr (std::is_enum_v<T>) {
            SerializeEnum(value);
        } else if constexpr (std::same_as<T, Guid>) {
            SerializeString(value.ToString());
        } else if constexpr (std::same_as<T, JsonValue>) {
            SerializeUntyped(value);
        } else if constexpr (Map<T>) {
            Enclose('{', '}', [&] {
                for (const auto& [key, item] : value) SerializeMember(key, item);
            });
        } else if constexpr (std::ranges::range<T>) {
            Enclose('[', ']', [&] {
                for (const auto& item : value) {
                    Separate();
                    SerializeValue(item);
                }
            });
        } else if constexpr (Record<T>) {
            SerializeClass(value);
        } else {
            SerializeConverted(value);
        }
    }

    template <class E>
    void SerializeEnum(E value) {
        if constexpr (DescribedEnum<E>) {
            if (namesEnumerators) return SerializeString(EnumName(value));
        }
        // As an int, the value takes the integral branch above.
        SerializeValue(static_cast<int>(value));
    }

    template <class T>
    void SerializeClass(const T& record) {
        // SerializeConverted takes a std::any, which copies its content and accepts only copyable
        // types. A record with a std::unique_ptr field therefore skips the look-up and is written
        // field by field.
        if constexpr (std::is_copy_constructible_v<T>) {
            if (Json::JsonConverters().contains(typeid(T))) return SerializeConverted(record);
        }
        Enclose('{', '}', [&] {
            ForEachMember(record, [&](std::string_view name, const auto& field) {
                if (!IsNull(field)) SerializeMember(name, field);
            });
        });
    }

    template <class T>
    static bool IsNull(const T& value) {
        // Covers an empty JsonValue as well as empty optionals and pointers; a field of another
        // type is always written, even when it is zero or an empty list.
        if constexpr (Nullable<T>) return !value;
        if constexpr (std::same_as<T, JsonValue>) return value.IsNull();
        return false;
    }

    void SerializeMember(const auto& key, const auto& value) {
        Separate();
        SerializeValue(key);
        text += ':';
        SerializeValue(value);
    }

    void Enclose(char open, char close, auto writeContent) {
        // Comes before the bracket and lasts until the content is written, so siblings do not add
        // up: 512 open levels pass, and opening one more throws JsonError.
        const Nesting nesting(depth);
        text += open;
        writeContent();
        text += close;
    }

    void Separate();
    void SerializeString(std::string_view value);
    void SerializeFloat(float value);
    void SerializeFloat(double value);
    void SerializeUntyped(const JsonValue& value);
    void SerializeConverted(const std::any& value);

    std::string text;
    int depth = 0;
    // Taken and reset as the writer is constructed, so the choice holds for nested enumerations
    // too, and is used up even if writing throws.
    bool namesEnumerators = std::exchange(SerializeEnumAsString, false);
};

}  // namespace Ravel
