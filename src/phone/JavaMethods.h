#pragma once

#include <functional>
#include <map>

#include "engine/core/Event.h"
#include "engine/host/JavaValue.h"

/// The static methods of the phone's Java classes. A method is declared by its C++ parameters, and is as strict as
/// Java: a call with an unknown name, or with arguments of another number or type, throws.
class JavaMethods final {
public:
    /// The positions of arguments that are masked in the record of calls.
    using Secrets = std::vector<std::size_t>;

    /// Adds methods to one class.
    class Class final {
    public:
        Class(JavaMethods& initialTable, std::string initialName) : table(initialTable), name(std::move(initialName)) {}

        template <class Function>
        Class& Define(const std::string& method, Function function, Secrets secrets = {}) {
            return Add(method, std::function(std::move(function)), std::move(secrets));
        }
        template <class Owner, class Result, class... Params>
        Class& Define(const std::string& method, Owner* owner, Result (Owner::*member)(Params...)) {
            return Add(method, std::function<Result(Params...)>(std::bind_front(member, owner)), {});
        }
        /// A method that does nothing but appear in the record of calls.
        template <class... Params>
        Class& Record(const std::string& method, Secrets secrets = {}) {
            return Define(
                method, [](const Params&...) {}, std::move(secrets));
        }

    private:
        template <class Result, class... Params>
        Class& Add(const std::string& method, std::function<Result(Params...)> function, Secrets secrets) {
            const auto run = [function = std::move(function)](const JavaArguments& arguments) {
                return Apply(function, arguments, std::index_sequence_for<Params...>());
            };
            table.methods[{name, method, sizeof...(Params)}] = {run, std::move(secrets), !std::is_void_v<Result>};
            return *this;
        }

        template <class Result, class... Params, std::size_t... Index>
        static JavaValue Apply(const std::function<Result(Params...)>& function, const JavaArguments& arguments,
                               std::index_sequence<Index...>) {
            if constexpr (std::is_void_v<Result>) {
                function(arguments[Index].As<std::remove_cvref_t<Params>>()...);
                return {};
            } else {
                return function(arguments[Index].As<std::remove_cvref_t<Params>>()...);
            }
        }

        JavaMethods& table;
        std::string name;
    };

    /// A call without a result, written out: `Method("text", 2)`.
    static inline Event<const std::string&> OnCall;
    /// A call with one, and the result.
    static inline Event<const std::string&, const JavaValue&> OnQuery;

    static std::string Describe(std::string_view name, const JavaArguments& arguments, const Secrets& secrets = {});

    /// The class com.qvlibset.PACKAGE.NAME, where the package is usually named after it.
    Class In(std::string_view name, std::string_view package = {});
    JavaValue Call(std::string_view className, std::string_view method, const JavaArguments& arguments) const;

private:
    struct Method {
        std::function<JavaValue(const JavaArguments&)> run;
        Secrets secrets;
        bool hasResult = false;
    };

    /// By class, name and number of arguments.
    std::map<std::tuple<std::string, std::string, std::size_t>, Method> methods;
};
