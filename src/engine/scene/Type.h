#pragma once

#include <typeindex>

#include "engine/scene/FieldValues.h"

#define FLOE_JOIN(a, b) a##b
#define FLOE_UNIQUE(name, line) FLOE_JOIN(name, line)
/// In a .cpp file, outside any function: makes a class with COMPONENT or FIELDS known to the data under its own name.
/// The targets of its Ref fields must be complete there.
#define REGISTER(...) \
    [[maybe_unused]] static const Type& FLOE_UNIQUE(registered, __LINE__) = Type::Register<__VA_ARGS__>();

/// The run-time field table of a class derived from Object: how one is made by name, read from data and copied.
class Type {
public:
    struct Field {
        std::string_view name;
        const std::type_info* valueType;
        void* (*address)(Object& owner);
        void (*read)(const Node& node, void* value, const SceneObject* scope);
        void (*copy)(const void* from, void* to);
        void (*relink)(void* value, const Counterparts& counterparts);

        /// Null unless the field is a T.
        template <class T>
        T* As(Object& owner) const {
            return *valueType == typeid(T) ? static_cast<T*>(address(owner)) : nullptr;
        }
    };

    template <class T>
    static const Type& Register();
    static const Type* Find(std::string_view name);
    /// Throws when the object's own class is not registered.
    static const Type& Of(const Object& object);

    std::string_view Name() const { return name; }
    /// True for the type itself too.
    bool DerivesFrom(const Type& other) const;
    /// Its own first, then the inherited ones.
    const std::vector<Field>& Fields() const;
    /// Which per-frame hooks a component of this type has.
    unsigned Ticks() const { return ticks; }

    /// Null when the type is abstract or no T.
    template <class T>
    std::unique_ptr<T> Create() const {
        std::unique_ptr<Object> object = create ? create() : nullptr;
        return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? static_cast<T*>(object.release()) : nullptr);
    }
    /// Sets the fields that the map names. References are looked up from `scope`.
    void Read(const Node& node, Object& object, const SceneObject* scope) const;
    void Copy(const Object& from, Object& to) const;
    void Relink(Object& object, const Counterparts& counterparts) const;

private:
    template <class T>
    static constexpr unsigned TicksOf();
    template <class Value>
    static Field FieldOf(std::string_view name, void* (*address)(Object&));
    static Type& Add(std::type_index id, std::string_view name);
    const Type* Base() const;

    std::string_view name;
    std::type_index baseId = typeid(void);
    std::unique_ptr<Object> (*create)() = nullptr;
    unsigned ticks = 0;
    std::vector<Field> ownFields;
    mutable std::vector<Field> allFields;  ///< Gathered on first use, when every base has registered.
};

template <class Value>
Type::Field Type::FieldOf(std::string_view name, void* (*address)(Object&)) {
    return {
        name,
        &typeid(Value),
        address,
        [](const Node& node, void* value, const SceneObject* scope) {
            ReadValue(node, *static_cast<Value*>(value), scope);
        },
        [](const void* from, void* to) { *static_cast<Value*>(to) = *static_cast<const Value*>(from); },
        [](void* value, const Counterparts& counterparts) { RelinkValue(*static_cast<Value*>(value), counterparts); }};
}

template <class T>
const Type& Type::Register() {
    static_assert(Described<T>, "The class needs a COMPONENT or FIELDS line");
    Type& type = Add(typeid(T), TypeName<T>());
    type.ticks = TicksOf<T>();
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
    boost::mp11::mp_for_each<DescribedBases<T>>([&]<class Base>(Base) { type.baseId = typeid(typename Base::type); });
    boost::mp11::mp_for_each<OwnFields<T>>([&]<class Member>(Member) {
        using Value = std::remove_cvref_t<decltype(std::declval<T&>().*Member::pointer)>;
        const auto address = [](Object& owner) -> void* { return &(static_cast<T&>(owner).*Member::pointer); };
        type.ownFields.push_back(FieldOf<Value>(Member::name, address));
    });
    return type;
}
