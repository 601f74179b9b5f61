#pragma once

/// A class names its fields once, in one line beside them. That line serves loading from data, copying and JSON.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

/// Inside a plain record: lists its fields, of any access, at most 52.
#define RECORD(Class, ...) BOOST_DESCRIBE_CLASS(Class, (), (__VA_ARGS__), (), ())
/// Inside a derived class: names its nearest base that has fields, and lists its own.
#define FIELDS(Class, Base, ...) BOOST_DESCRIBE_CLASS(Class, (Base), (__VA_ARGS__), (), ())
/// After an enumeration: lists its enumerators.
#define ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

/// Descriptors (`name`, `pointer`) of the fields that T lists itself.
template <Described T>
using OwnFields = boost::describe::describe_members<T, boost::describe::mod_any_access>;
/// Descriptors (`type`) of the base that T names: none or one.
template <Described T>
using DescribedBases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;

/// Calls `visit(name, field)` for each field of the record: its own first, then the inherited ones.
template <class T, class Visit>
void ForEachField(T& record, Visit&& visit) {
    using Plain = std::remove_const_t<T>;
    if constexpr (Described<Plain>) {
        boost::mp11::mp_for_each<OwnFields<Plain>>(
            [&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
        boost::mp11::mp_for_each<DescribedBases<Plain>>([&]<class Base>(Base) {
            using BaseType = std::conditional_t<std::is_const_v<T>, const typename Base::type, typename Base::type>;
            ForEachField(static_cast<BaseType&>(record), visit);
        });
    }
}

/// The name of T as it is written in the code.
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ") + 4;
    const std::string_view name = signature.substr(start, signature.find_first_of(";]", start) - start);
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

/// The enumerator's name, or its number when it has none.
template <DescribedEnum E>
std::string EnumName(E value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<long long>(value));
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    std::optional<E> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto entry) {
        if (name == entry.name) found = entry.value;
    });
    return found;
}

template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto e) { values.push_back(e.value); });
    return values;
}

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
/// True for any `Template<...>`, as in `IsInstanceOf<T, std::vector>`.
template <template <class...> class Template, class... Args>
inline constexpr bool IsInstanceOf<Template<Args...>, Template> = true;
