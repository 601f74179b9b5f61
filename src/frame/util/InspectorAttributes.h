#pragma once

/// Marks that tell an editor how to present a field. They change nothing in the running game. A class lists its own:
///
///     static FieldAttributes Attributes() { return {{"sortingOrder", PropertyValueAttribute("SortingOrder")}}; }

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/SceneObject.h"

struct Attribute {
    virtual ~Attribute() = default;
};

struct FieldAttribute {
    template <std::derived_from<Attribute> Mark>
    FieldAttribute(std::string_view initialField, Mark mark)
        : field(initialField), attribute(std::make_shared<Mark>(std::move(mark))) {}

    std::string_view field;
    std::shared_ptr<const Attribute> attribute;
};
using FieldAttributes = std::vector<FieldAttribute>;

/// Turns a text field into a pick-list.
class EnumAttribute final : public Attribute {
public:
    using Options = std::vector<std::string>;

    /// From any list of texts, such as a class's table of key constants.
    template <std::ranges::range List>
    explicit EnumAttribute(const List& options) : listForEnum(std::begin(options), std::end(options)) {}
    /// From a function that is asked on every read.
    explicit EnumAttribute(std::function<Options()> source) : listSourceMethod(std::move(source)) {}

    /// An empty answer of the function leaves the previous list in place.
    const Options& ListForEnum() {
        if (Options fresh = listSourceMethod ? listSourceMethod() : Options(); !fresh.empty()) listForEnum = fresh;
        return listForEnum;
    }

private:
    Options listForEnum;
    std::function<Options()> listSourceMethod;
};

/// A list with one element for each enumerator.
struct EnumArrayAttribute final : Attribute {
    EnumArrayAttribute(std::string initialPropertyName, std::type_index initialEnumType)
        : propertyName(std::move(initialPropertyName)), enumType(initialEnumType) {}

    std::string propertyName;
    std::type_index enumType;
};

/// The name of a sprite in the collection that a sibling field uses.
struct SpriteNameAttribute final : Attribute {
    explicit SpriteNameAttribute(std::string siblingField) : targetVX2DSprite(std::move(siblingField)) {}

    std::string targetVX2DSprite;
};

/// The kind of asset that a link accepts.
struct ResourceLinkAttribute final : Attribute {
    explicit ResourceLinkAttribute(std::type_index initialResourceType = typeid(SceneObject))
        : resourceType(initialResourceType) {}

    std::type_index resourceType;
};

/// A field that must be written through a setter.
struct PropertyValueAttribute : Attribute {
    explicit PropertyValueAttribute(std::string initialPropertyName = {})
        : propertyName(std::move(initialPropertyName)) {}

    std::string propertyName;
};

struct SortingLayerAttribute final : PropertyValueAttribute {
    using PropertyValueAttribute::PropertyValueAttribute;
};

/// A step that runs before a build, lowest order first.
struct PreProcessBuildAttribute final : Attribute {
    explicit PreProcessBuildAttribute(int initialCallbackOrder = 1) : callbackOrder(initialCallbackOrder) {}

    int callbackOrder;
};

struct EnumFlagsAttribute final : Attribute {};
struct SceneNameAttribute final : Attribute {};
struct ButtonAttribute final : Attribute {};
struct VectorCompactAttribute final : Attribute {};
struct OverrideAttribute final : Attribute {};
