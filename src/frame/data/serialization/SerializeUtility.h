#pragma once

#include <any>
#include <stdexcept>

#include "frame/data/json/JsonConvert.h"
#include "frame/util/InspectorAttributes.h"

namespace Serialization {

/// A new value for one field, as JSON.
struct SerializedField {
    std::string field;
    std::string jsonValue;

    /// Does nothing when there is no such field, or the text is no value of its type.
    void ApplyValue(auto& object) const {
        bool isFound = false;
        ForEachField(object, [&]<class T>(std::string_view name, T& value) {
            if (name != field || std::exchange(isFound, true)) return;
            if (auto read = JsonConvert::TryDeserializeObject<T>(jsonValue)) value = std::move(*read);
        });
    }

    RECORD(SerializedField, field, jsonValue)
};

/// For tools that record how a copy differs from its template.
namespace SerializeUtility {

struct FieldInfo {
    std::string_view name;
    std::type_index type;
};

/// The object's own fields, then the inherited ones.
std::vector<FieldInfo> GetDeepFields(const auto& object) {
    std::vector<FieldInfo> fields;
    ForEachField(object, [&](std::string_view name, const auto& value) { fields.push_back({name, typeid(value)}); });
    return fields;
}

std::optional<FieldInfo> GetDeepField(const auto& object, std::string_view name) {
    for (const FieldInfo& field : GetDeepFields(object)) {
        if (field.name == name) return field;
    }
    return std::nullopt;
}

/// Whether T, or one of its bases, gives the field a Mark or an attribute derived from it.
template <class Mark, class T>
bool IsMarked(std::string_view name) {
    bool isMarked = false;
    if constexpr (requires { T::Attributes(); }) {
        isMarked = std::ranges::any_of(T::Attributes(), [&](const FieldAttribute& entry) {
            return entry.field == name && dynamic_cast<const Mark*>(entry.attribute.get());
        });
    }
    boost::mp11::mp_for_each<DescribedBases<T>>(
        [&]<class Base>(Base) { isMarked |= IsMarked<Mark, typename Base::type>(name); });
    return isMarked;
}

/// What `convert` makes of each marked field, by name. Throws when one hides another of the same name.
template <class Mark, class Result, class T>
OrderedMap<std::string, Result> MapFields(const T& object, auto convert) {
    OrderedMap<std::string, Result> found;
    ForEachField(object, [&](std::string_view name, const auto& value) {
        if (!IsMarked<Mark, T>(name)) return;
        if (found.Contains(name)) throw std::logic_error(fmt::format("{} has two fields '{}'", TypeName<T>(), name));
        found[std::string(name)] = convert(value);
    });
    return found;
}

template <class Mark>
OrderedMap<std::string, std::any> FindFields(const auto& object) {
    return MapFields<Mark, std::any>(object, std::identity());
}

/// The marked fields that both have and whose JSON differs, with the instance's values.
template <class Mark>
std::vector<SerializedField> DiffFields(const auto& reference, const auto& instance) {
    const auto toJson = [](const auto& value) { return JsonConvert::SerializeObject(value); };
    const auto originals = MapFields<Mark, std::string>(reference, toJson);
    std::vector<SerializedField> changes;
    for (const auto& [name, json] : MapFields<Mark, std::string>(instance, toJson)) {
        const std::string* original = originals.Find(name);
        if (!original || *original == json) continue;
        CustomDebug::Log("{} : {}", name, json);
        changes.push_back({name, json});
    }
    return changes;
}

}  // namespace SerializeUtility
}  // namespace Serialization
