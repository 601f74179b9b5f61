/*
 * Holds the table of registered classes and uses it to handle objects field by field. Add enters a
 * class under its type id and its name, and Of and Find look it up by one or the other. Read, Copy
 * and Relink walk the list that Fields gathers and reach each value through the field's `address`.
 */
#include "engine/scene/Type.h"

#include "engine/scene/Component.h"

namespace {

struct Catalogue {
    // Elements stay put when the map grows, so the pointers in `byName` and those handed out
    // remain valid.
    std::unordered_map<std::type_index, Type> byId;
    std::unordered_map<std::string_view, const Type*> byName;
};

// Types register before main, in any order.
Catalogue& GetCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

}  // namespace

const Type* Type::Find(std::string_view name) {
    const auto found = GetCatalogue().byName.find(name);
    return found == GetCatalogue().byName.end() ? nullptr : found->second;
}

const Type& Type::Of(const Object& object) {
    const auto found = GetCatalogue().byId.find(typeid(object));
    if (found == GetCatalogue().byId.end())
        throw std::logic_error(fmt::format("{} lacks REGISTER", typeid(object).name()));
    return found->second;
}

bool Type::DerivesFrom(const Type& other) const {
    return this == &other || (Base() && Base()->DerivesFrom(other));
}

const std::vector<Type::Field>& Type::Fields() const {
    if (allFields.empty()) {
        // Own fields come first, so Read picks them over inherited ones of the same name.
        for (const Type* type = this; type; type = type->Base()) {
            allFields.insert(allFields.end(), type->ownFields.begin(), type->ownFields.end());
        }
    }
    return allFields;
}

void Type::Read(const Node& node, Object& object, const SceneObject* scope) const {
    for (const Node& item : node.AsMap()) {
        const auto field = std::ranges::find(Fields(), item.key, &Field::name);
        if (field == Fields().end()) item.Fail("{} has no field '{}'", name, item.key);
        field->read(item, field->address(object), scope);
    }
}

void Type::Copy(const Object& from, Object& to) const {
    for (const Field& field : Fields()) field.copy(field.address(const_cast<Object&>(from)), field.address(to));
}

void Type::Relink(Object& object, const Counterparts& counterparts) const {
    for (const Field& field : Fields()) field.relink(field.address(object), counterparts);
}

Type& Type::Add(std::type_index id, std::string_view name) {
    Type& type = GetCatalogue().byId[id];
    type.name = name;
    GetCatalogue().byName[name] = &type;
    return type;
}

const Type* Type::Base() const {
    // Looked up at each call, since a base may register after its subclass. Without a base the id
    // is that of void, which finds nothing and ends the chain.
    const auto found = GetCatalogue().byId.find(baseId);
    return found == GetCatalogue().byId.end() ? nullptr : &found->second;
}
