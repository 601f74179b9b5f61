/*
 * Chooses by a field's type, at compile time, how a node becomes its value. ReadValue() calls
 * itself through records, lists, maps and optionals until it reaches plain values, handing the
 * scope down so that nested references start from the same object. After a tree is copied,
 * RelinkValue() walks such containers again and swaps references by the Counterparts map.
 */
#pragma once

/// How each kind of field is read from data, and how its references follow a copy. docs/architecture.md lists the
/// forms.

#include <array>
#include <map>
#include <span>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Polymorphic.h"
#include "engine/scene/Resources.h"

class SceneObject;

/// For each object and component of a copied tree, its copy.
using Counterparts = std::unordered_map<const Object*, Object*>;

/// What a reference in data stands for: the first that `accepts` of the named object and its components.
Object& ResolveReference(const Node& node, const SceneObject* scope, bool (*accepts)(Object&), std::string_view wanted);
/// Makes and reads the object of a Polymorphic field.
std::unique_ptr<Object> ReadTypedObject(const Node& node, const SceneObject* scope, bool (*accepts)(Object&));
// Works from the object's own type, so a Polymorphic field's object is relinked by the fields of
// its actual class.
void RelinkObject(Object& object, const Counterparts& counterparts);
// A single number fills all `count` places. A list needs at least 2 numbers and at most `count`;
// places it does not reach keep what they held.
void ReadNumbers(const Node& node, float* numbers, std::size_t count);
// Takes a list of 2 to 4 channels, or "#" with six or eight hex digits.
Color ReadColor(const Node& node);

// Declared ahead because ReadRecord() and ReadValue() call each other. The default scope stands
// here, as it may be given only once.
template <class T>
void ReadValue(const Node& node, T& value, const SceneObject* scope = nullptr);

namespace FieldValues {

// Its address is passed as `accepts`, which lets ordinary functions test for T without being
// templates.
template <class T>
bool Is(Object& object) {
    return dynamic_cast<T*>(&object) != nullptr;
}

template <class T>
concept Map = IsInstanceOf<T, std::map> || IsInstanceOf<T, std::unordered_map>;
template <class T>
concept Array = requires(T array) {
    // Asking for data() keeps out pairs and tuples, which have a tuple_size too.
    std::tuple_size<T>::value, array.data();
};

/// A map names the fields; a list gives them in order; a single value gives the first.
template <class T>
void ReadRecord(const Node& node, T& record, const SceneObject* scope) {
    const std::span<const Node> items = node.IsScalar() ? std::span(&node, 1) : std::span(node.items);
    for (const Node& item : items) {
        // The item's index, used when the node is not a map. For the third item it is 2: two
        // fields are passed over, the third is read, and the count then goes below zero, so no
        // later field matches.
        std::ptrdiff_t fieldsToSkip = &item - items.data();
        bool isKnown = false;
        ForEachField(record, [&](std::string_view name, auto& field) {
            if (node.IsMap() ? name != item.key : fieldsToSkip-- != 0) return;
            ReadValue(item, field, scope);
            isKnown = true;
        });
        // Also catches a list with more items than the record has fields.
        if (!isKnown) item.Fail("{} has no field '{}'", TypeName<T>(), node.IsMap() ? item.key : item.text);
    }
}

template <class T>
std::shared_ptr<T> ReadResource(const Node& node) {
    using Plain = std::remove_const_t<T>;
    // Only a type with described fields and a default constructor can be written out in place as a
    // map; others must be named.
    if constexpr (Described<Plain> && std::is_default_constructible_v<Plain>) {
        if (node.IsMap()) return Resources::FromNode<Plain>(node);
    }
    // Looked up without const, so a pointer to a const resource and one to a mutable resource use
    // the same lookup.
    std::shared_ptr<T> resource = Resources::Named<Plain>(node.AsText());
    if (!resource) node.Fail("unknown {} '{}'", TypeName<Plain>(), node.text);
    return resource;
}

}  // namespace FieldValues

/// Throws DataError. A class chooses a form of its own with a method `Read(const Node&)`.
template <class T>
void ReadValue(const Node& node, T& value, const SceneObject* scope) {
    // Comes first, so a class's own Read() wins even if its fields are described as well.
    if constexpr (requires { value.Read(node); }) {
        value.Read(node);
    } else if constexpr (std::same_as<T, Node>) {
        value = node;
    } else if constexpr (std::same_as<T, bool>) {
        value = node.AsBool();
    } else if constexpr (std::integral<T>) {
        value = static_cast<T>(node.AsInteger());
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(node.AsNumber());
    } else if constexpr (std::same_as<T, std::string>) {
        value = node.AsText();
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(DescribedEnum<T>, "The enumeration needs an ENUM line");
        const std::optional<T> parsed = ParseEnum<T>(node.AsText());
        if (!parsed) node.Fail("unknown {} '{}'", TypeName<T>(), node.text);
        value = *parsed;
    } else if constexpr (std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4>) {
        ReadNumbers(node, &value.x, T::length());
    } else if constexpr (std::same_as<T, Quaternion>) {
        Vector3 degrees;
        // A single number sets only the angle about z, where ReadNumbers() would have put it into
        // all three.
        node.IsScalar() ? ReadValue(node, degrees.z) : ReadValue(node, degrees);
        value = FromEuler(degrees);
    } else if constexpr (std::same_as<T, Color>) {
        value = ReadColor(node);
    } else if constexpr (IsInstanceOf<T, std::vector>) {
        // Data replaces the list that was there instead of adding to it.
        value.clear();
        for (const Node& item : node.IsScalar() ? std::span(&node, 1) : std::span(node.AsList())) {
            // Each element starts from its defaults, which remain in fields that the data leaves
            // out.
            typename T::value_type element{};
            ReadValue(item, element, scope);
            value.push_back(std::move(element));
        }
    } else if constexpr (FieldValues::Array<T>) {
        if (node.AsList().size() != value.size()) node.Fail("expected {} values", value.size());
        for (std::size_t i = 0; i < value.size(); ++i) ReadValue(node.items[i], value[i], scope);
    } else if constexpr (FieldValues::Map<T>) {
        value.clear();
        for (const Node& item : node.AsMap()) {
            typename T::key_type key{};
            // The key is wrapped in a node and read like any value, so keys may be enumerations or
            // numbers as well as text.
            ReadValue({.kind = Node::Kind::Scalar, .text = item.key, .origin = item.origin}, key);
            ReadValue(item, value[key], scope);
        }
    } else if constexpr (Described<T>) {
        FieldValues::ReadRecord(node, value, scope);
    } else if (node.IsNull()) {
        // Null empties only the kinds of field handled from here down, such as optionals,
        // resources and references. The types above have been dealt with by now, so the order of
        // the branches matters.
        value = {};
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        // Begins with a fresh value, so nothing from an earlier one shows through where the data
        // is silent.
        ReadValue(node, value.emplace(), scope);
    } else if constexpr (IsInstanceOf<T, std::shared_ptr>) {
        value = FieldValues::ReadResource<typename T::element_type>(node);
    } else if constexpr (IsInstanceOf<T, Polymorphic>) {
        using Target = typename T::Target;
        Object* object = ReadTypedObject(node, scope, FieldValues::Is<Target>).release();
        // The object has passed Is<Target>, so the static cast holds. Ownership was released just
        // above and is taken up again here.
        value = T(std::unique_ptr<Target>(static_cast<Target*>(object)));
    } else {
        static_assert(IsInstanceOf<T, Ref>, "This type cannot be a field: give it a RECORD line or a Read method");
        using Target = typename T::Target;
        value = dynamic_cast<Target*>(&ResolveReference(node, scope, FieldValues::Is<Target>, TypeName<Target>()));
    }
}

/// Turns the references that lead into a copied tree towards the copy.
template <class T>
void RelinkValue([[maybe_unused]] T& value, [[maybe_unused]] const Counterparts& counterparts) {
    // Types without a branch here, such as shared resources, are left as they are.
    if constexpr (IsInstanceOf<T, Ref>) {
        const auto found = counterparts.find(dynamic_cast<const Object*>(value.Get()));
        // A reference to something outside the copied tree has no counterpart and keeps its
        // target.
        if (found != counterparts.end()) value = dynamic_cast<typename T::Target*>(found->second);
    } else if constexpr (IsInstanceOf<T, Polymorphic>) {
        if (value) RelinkObject(*value, counterparts);
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        if (value) RelinkValue(*value, counterparts);
    } else if constexpr (IsInstanceOf<T, std::vector> || FieldValues::Array<T>) {
        // Elements that are not classes, such as numbers, hold no references, so the loop is not
        // even compiled for them.
        if constexpr (std::is_class_v<typename T::value_type>) {
            for (auto& element : value) RelinkValue(element, counterparts);
        }
    } else if constexpr (FieldValues::Map<T>) {
        // Only the values are relinked; keys stay as they are.
        for (auto& entry : value) RelinkValue(entry.second, counterparts);
    } else if constexpr (Described<T>) {
        ForEachField(value, [&](std::string_view, auto& field) { RelinkValue(field, counterparts); });
    }
}
