#pragma once

#include <any>
#include <string>
#include <typeindex>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Serialization {

enum class SerializedType {
    Boolean = 1,
    Integer,
    Float,
    String,
    ObjectReference,
    Vector2,
    Vector3,
    Vector4,
    Rect,
    AnimationCurve,
    Bounds,
    Gradient,
    Quaternion,
    Generic,
};
ENUM(SerializedType, Boolean, Integer, Float, String, ObjectReference, Vector2, Vector3, Vector4, Rect, AnimationCurve,
     Bounds, Gradient, Quaternion, Generic)

/// A named parameter that data can hold without knowing its type: a bool, int, float, string, Ref<Object>, Vector2 or
/// Vector3. Any other type throws std::invalid_argument.
class SerializedValue final {
public:
    SerializedValue() = default;
    SerializedValue(const std::any& value, std::string name);
    SerializedValue(std::type_index type, std::string name);

    void SetParameterType(std::type_index type);
    /// Empty for the kinds that have no slot.
    std::any Value() const;
    /// Throws std::bad_any_cast for another type than the parameter's.
    void SetValue(const std::any& value);
    template <class E>
    requires std::is_enum_v<E>
    void SetValue(E value) { SetValue(static_cast<int>(value)); }

    SerializedType parameterType{};
    std::string parameterName;

private:
    /// Calls `visit` with the slot of the parameter's type, if there is one.
    static void VisitSlot(auto& self, auto visit);

    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    Ref<Object> objectValue;
    Vector2 vector2Value;
    Vector3 vector3Value;

    RECORD(SerializedValue, boolValue, intValue, floatValue, stringValue, objectValue, vector2Value, vector3Value,
           parameterType, parameterName)
};

}  // namespace Serialization
