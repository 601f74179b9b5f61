/*
 * Keeps one plain member per supported kind and lets the tag parameterType decide which of them is
 * read or written. Both directions go through VisitSlot, so a new kind needs a case there as well
 * as an entry in the type table. Values travel in and out as std::any, and the tag must be set
 * before a value is stored.
 */
#include "frame/data/serialization/SerializedValue.h"

#include <map>
#include <stdexcept>

namespace Serialization {

// self is deduced as const or mutable, so one switch serves both Value and SetValue. The zero tag
// of a default-constructed value matches no case, and visit is then not called.
void SerializedValue::VisitSlot(auto& self, auto visit) {
    switch (self.parameterType) {
        case SerializedType::Boolean: return visit(self.boolValue);
        case SerializedType::Integer: return visit(self.intValue);
        case SerializedType::Float: return visit(self.floatValue);
        case SerializedType::String: return visit(self.stringValue);
        case SerializedType::ObjectReference: return visit(self.objectValue);
        case SerializedType::Vector2: return visit(self.vector2Value);
        case SerializedType::Vector3: return visit(self.vector3Value);
        default: return;
    }
}

SerializedValue::SerializedValue(const std::any& value, std::string name)
    : SerializedValue(std::type_index(value.type()), std::move(name)) {
    // The delegated constructor has set the tag from this same value, so the cast finds its slot.
    // An empty std::any has the type void and has already thrown there.
    SetValue(value);
}

SerializedValue::SerializedValue(std::type_index type, std::string name) : parameterName(std::move(name)) {
    SetParameterType(type);
}

void SerializedValue::SetParameterType(std::type_index type) {
    static const std::map<std::type_index, SerializedType> typeDict = {
        {typeid(bool), SerializedType::Boolean},
        {typeid(int), SerializedType::Integer},
        {typeid(float), SerializedType::Float},
        {typeid(std::string), SerializedType::String},
        {typeid(Ref<Object>), SerializedType::ObjectReference},
        {typeid(Vector2), SerializedType::Vector2},
        {typeid(Vector3), SerializedType::Vector3},
    };
    const auto found = typeDict.find(type);
    // Thrown before the assignment, so a refused type leaves the old tag in place.
    if (found == typeDict.end()) throw std::invalid_argument(std::string("No parameter can be a ") + type.name());
    parameterType = found->second;
}

std::any SerializedValue::Value() const {
    std::any value;
    VisitSlot(*this, [&](const auto& slot) { value = slot; });
    return value;
}

void SerializedValue::SetValue(const std::any& value) {
    // The cast is exact and converts nothing: a double stored in a Float parameter throws.
    VisitSlot(*this, [&]<class Slot>(Slot& slot) { slot = std::any_cast<Slot>(value); });
}

}  // namespace Serialization
