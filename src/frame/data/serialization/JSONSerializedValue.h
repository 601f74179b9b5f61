#pragma once

#include <any>
#include <map>

#include "frame/data/json/JsonConvert.h"

namespace Serialization {

/// Holds a value of any type that JSON can carry, and is stored as that text with the type's name. It knows every type
/// that any code gives to SetValue; one that it does not know comes back as a JsonValue.
class JSONSerializedValue final {
public:
    /// Null unless it holds a T.
    template <class T>
    T* Value() {
        return std::any_cast<T>(&value);
    }
    template <class T>
    void SetValue(T newValue) {
        codec = &KnownCodec<T>;
        type = TypeName<T>();
        value = std::move(newValue);
        OnBeforeSerialize();
    }

    /// Brings the text up to date with changes made through Value.
    void OnBeforeSerialize();
    /// Makes the value from the text, if there is one.
    void OnAfterDeserialize();

    std::string json;
    std::string type;

private:
    struct Codec {
        std::string (*write)(const std::any& value);
        std::any (*read)(std::string_view json);
    };

    static std::map<std::string_view, const Codec*>& CodecsByTypeName();

    template <class T>
    static Codec Introduce() {
        CodecsByTypeName()[TypeName<T>()] = &KnownCodec<T>;
        return {[](const std::any& held) { return JsonConvert::SerializeObject(std::any_cast<const T&>(held)); },
                [](std::string_view text) {
                    const auto read = JsonConvert::DeserializeObject<T>(text);
                    return read ? std::any(*read) : std::any();
                }};
    }
    /// Initialised before main, so a type is known before its first value is stored.
    template <class T>
    static inline const Codec KnownCodec = Introduce<T>();

    std::any value;
    const Codec* codec = nullptr;

    RECORD(JSONSerializedValue, json, type)
};

}  // namespace Serialization
