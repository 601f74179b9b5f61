/*
 * Does the part of reading fields that needs no templates: following references, making objects by
 * type name, and parsing numbers and colours. A reference leads first to an object, then to that
 * object or one of its components, as the caller's `accepts` decides. Input that does not fit ends
 * in Node::Fail().
 */
#include "engine/scene/FieldValues.h"

#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace {

/// The object of that name nearest to `from`: below it, or else below the nearest ancestor that has one.
const SceneObject* FindNearest(const SceneObject& from, std::string_view name) {
    if (const SceneObject* found = from.FindDescendant(name)) return found;
    const Transform* parent = from.GetTransform().Parent();
    // Tested after the descendants, so a child with the same name as its parent wins.
    if (from.Name() == name) return &from;
    return parent ? FindNearest(parent->GetObject(), name) : nullptr;
}

// "/Door" loads a template and an empty path is the scope itself. "Door/Handle" takes the nearest
// Door, then a Handle below it; "^/Handle" looks only below the parent, since just the first step
// searches outwards. Null when a step leads nowhere.
const SceneObject* FollowPath(std::string_view path, const SceneObject* scope) {
    if (path.starts_with('/')) return Templates::Load(path.substr(1));
    if (path.empty()) return scope;
    bool isFirst = true;
    for (const std::string_view step : Split(path, '/')) {
        if (!scope) break;
        if (step == "^") {
            const Transform* parent = scope->GetTransform().Parent();
            scope = parent ? &parent->GetObject() : nullptr;
        } else {
            scope = isFirst ? FindNearest(*scope, step) : scope->FindDescendant(step);
        }
        isFirst = false;
    }
    return scope;
}

}  // namespace

Object& ResolveReference(const Node& node, const SceneObject* scope, bool (*accepts)(Object&),
                         std::string_view wanted) {
    // "Door/Handle.Lock#2" gives the path "Door/Handle", the type "Lock" and the ordinal 2.
    const std::vector<std::string_view> halves = Split(node.AsText(), '.');
    auto* object = const_cast<SceneObject*>(FollowPath(halves[0], scope));
    if (!object) node.Fail("there is no object '{}'", halves[0]);

    const std::vector<std::string_view> choice = Split(halves.size() > 1 ? halves[1] : "", '#');
    const Type* type = Type::Find(choice[0]);
    if (!type && !choice[0].empty()) node.Fail("unknown component '{}'", choice[0]);
    if (!type && accepts(*object)) return *object;

    // Counts from 1. Text that is not a number gives 0, which the countdown passes by, so the
    // reference fails below.
    int ordinal = choice.size() > 1 ? ParseNumber<int>(choice[1]).value_or(0) : 1;
    for (const auto& component : object->Components()) {
        const bool isCandidate = accepts(*component) && (!type || Type::Of(*component).DerivesFrom(*type));
        // Only candidates lower the count: for 2, the first match leaves 1 and the second reaches
        // 0.
        if (isCandidate && --ordinal == 0) return *component;
    }
    node.Fail("'{}' leads to no {}", node.text, wanted);
}

std::unique_ptr<Object> ReadTypedObject(const Node& node, const SceneObject* scope, bool (*accepts)(Object&)) {
    const Node* name = node.IsMap() ? node.Find("type") : &node;
    if (!name) node.Fail("'type' is missing");
    const Type* type = Type::Find(name->AsText());
    std::unique_ptr<Object> object = type ? type->Create<Object>() : nullptr;
    if (!object || !accepts(*object)) name->Fail("the type '{}' is unknown or does not fit here", name->text);

    Node fields{.kind = Node::Kind::Map, .items = node.items, .origin = node.origin};
    // Taken out of a copy, so the caller's node keeps its type.
    std::erase_if(fields.items, [](const Node& item) { return item.key == "type"; });
    type->Read(fields, *object, scope);
    FinishLoading(*object, node.origin);
    return object;
}

std::unique_ptr<Object> CloneObject(const Object& original) {
    const Type& type = Type::Of(original);
    std::unique_ptr<Object> copy = type.Create<Object>();
    type.Copy(original, *copy);
    return copy;
}

void RelinkObject(Object& object, const Counterparts& counterparts) {
    Type::Of(object).Relink(object, counterparts);
}

void ReadNumbers(const Node& node, float* numbers, std::size_t count) {
    if (node.IsScalar()) {
        std::fill_n(numbers, count, node.AsFloat());
        return;
    }
    if (node.AsList().size() < 2 || node.items.size() > count) node.Fail("expected 2 to {} numbers", count);
    std::ranges::transform(node.items, numbers, &Node::AsFloat);
}

Color ReadColor(const Node& node) {
    if (node.IsList()) {
        // Starts at 1, so a list of three channels leaves alpha at 1.
        Vector4 channels(1);
        ReadValue(node, channels);
        return {channels.r, channels.g, channels.b, channels.a};
    }
    // Six digits get a full alpha: "#3d9be9" becomes "#3d9be9ff".
    const std::string digits = node.AsText().size() == 7 ? node.text + "ff" : node.text;
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(&digits[1], end, rgba, 16).ptr != end) {
        node.Fail("'{}' is not a colour such as \"#3d9be9\", in quotes", node.text);
    }
    // The upper 24 bits are the colour and the low byte is alpha: "80" at the end gives 128 / 255,
    // about 0.5.
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}
