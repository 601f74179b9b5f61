#pragma once

#include <optional>
#include <string>

#include "engine/core/Text.h"
#include "frame/data/json/JSONCustomConverter.h"
#include "frame/data/json/JSONLexer.h"
#include "frame/data/json/JsonShape.h"
#include "frame/util/Guid.h"

namespace Ravel {

/// Reads JSON into the type asked for, forgivingly: a record skips unknown keys and keeps the default of a field whose
/// value is null or of another type, commas are optional, a malformed container reads as null, and whatever follows the
/// first value is ignored.
class JSONParser final {
public:
    /// Nothing for null. Throws JsonError for a text that is empty or cut off, that holds another type than T, or whose
    /// lists and maps hold something that they cannot take.
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        T value{};
        const Outcome outcome = JSONParser(text).ParseValue(value);
        if (outcome == Outcome::OtherType) ThrowNotA(TypeName<T>());
        return outcome == Outcome::Read ? std::optional(std::move(value)) : std::nullopt;
    }

private:
    using Token = JSONLexer::Token;

    /// Every Parse function leaves its target alone unless it answers Read.
    enum class Outcome { Read, Null, OtherType };

    explicit JSONParser(std::string_view text) : lexer(text) {}

    Outcome ParseValue(auto& target) { return ParseByToken(lexer.NextToken(), target); }

    template <class T>
    Outcome ParseByToken(Token token, T& target) {
        if constexpr (Nullable<T>) {
            return ParseNullable(token, target);
        } else if constexpr (std::same_as<T, JsonValue>) {
            return ParseUntyped(token, target);
        } else {
            if constexpr (std::is_enum_v<T> || (std::is_arithmetic_v<T> && !std::same_as<T, bool>)) {
                if (token == Token::Number) return Assign(target, NumberFrom<T>(lexer.NextWord()));
            }
            if constexpr (DescribedEnum<T> || std::same_as<T, Guid>) {
                if (token == Token::String) return Assign(target, ConvertText<T>(lexer.NextString()));
            }
            if constexpr (IsInstanceOf<T, std::vector>) {
                if (token == Token::SquaredOpen) return ParseArray(target);
            }
            if constexpr (Map<T>) {
                if (token == Token::CurlyOpen) return ParseDictionary(target);
            }
            if constexpr (Record<T>) {
                if (token == Token::CurlyOpen && !Json::JsonConverters().contains(typeid(T))) return ParseClass(target);
            }
            // Texts, bools and converted types are read without regard to the target; so is whatever does not fit it.
            JsonValue value;
            if (ParseUntyped(token, value) == Outcome::Null) return Outcome::Null;
            if constexpr (!Map<T> && !IsInstanceOf<T, std::vector> && std::is_copy_assignable_v<T>) {
                if (const T* fitting = value.Get<T>()) return Assign(target, *fitting);
            }
            return Outcome::OtherType;
        }
    }

    template <class T>
    Outcome ParseNullable(Token token, T& target) {
        using Inner = std::remove_reference_t<decltype(*target)>;
        Inner inner{};
        const Outcome outcome = ParseByToken(token, inner);
        if (outcome != Outcome::Read) return outcome;
        if constexpr (IsInstanceOf<T, std::optional>) {
            return Assign(target, std::move(inner));
        } else {
            return Assign(target, std::make_unique<Inner>(std::move(inner)));
        }
    }

    template <class T>
    T ParseElement(Token token) {
        T element{};
        const Outcome outcome = ParseByToken(token, element);
        const bool canBeNull = Nullable<T> || std::same_as<T, JsonValue>;
        if (outcome == Outcome::OtherType || (outcome == Outcome::Null && !canBeNull)) ThrowNotA(TypeName<T>());
        return element;
    }

    template <class T>
    Outcome ParseArray(std::vector<T>& target) {
        const Nesting nesting(depth);
        std::vector<T> list;
        lexer.Skip();
        for (Token token = lexer.NextToken(); token != Token::SquaredClose; token = lexer.NextToken()) {
            if (token == Token::None || token == Token::Colon) return Outcome::Null;
            if (token != Token::Comma) list.push_back(ParseElement<T>(token));
        }
        return Assign(target, std::move(list));
    }

    template <Map T>
    Outcome ParseDictionary(T& target) {
        const Nesting nesting(depth);
        using Key = typename T::key_type;
        using Value = typename T::mapped_type;
        std::vector<std::pair<Key, Value>> entries;
        lexer.Skip();
        for (Token token = lexer.NextToken(); token != Token::CurlyClose; token = lexer.NextToken()) {
            if (token == Token::Comma) continue;
            if (token != Token::String && token != Token::Number) return Outcome::Null;
            const std::string key = token == Token::String ? lexer.NextString() : std::string(lexer.NextWord());
            if (!SkipColon()) return Outcome::Null;
            Value value = ParseElement<Value>(lexer.NextToken());
            entries.emplace_back(ConvertText<Key>(key), std::move(value));
        }
        if constexpr (IsInstanceOf<T, OrderedMap>) {
            return Assign(target, T::Of(std::move(entries)));
        } else {
            T map;
            for (auto& [key, value] : entries) map[key] = std::move(value);
            return Assign(target, std::move(map));
        }
    }

    template <class T>
    Outcome ParseClass(T& target) {
        const Nesting nesting(depth);
        T record{};
        for (Token token = lexer.NextToken(); token != Token::CurlyClose; token = lexer.NextToken()) {
            if (token == Token::None) return Outcome::Null;
            if (token == Token::CurlyOpen) lexer.Skip();
            if (token == Token::CurlyOpen || token == Token::Comma) continue;

            const std::string key = lexer.NextString();
            if (!SkipColon()) return Outcome::Null;
            bool isField = false;
            ForEachMember(record, [&](std::string_view name, auto& field) {
                if (name == key && !std::exchange(isField, true)) ParseValue(field);
            });
            if (JsonValue skipped; !isField) ParseValue(skipped);
        }
        return Assign(target, std::move(record));
    }

    /// A word that is no such number gives 0.
    template <class T>
    static T NumberFrom(std::string_view word) {
        return static_cast<T>(ParseNumber<std::conditional_t<std::is_enum_v<T>, int, T>>(word).value_or(0));
    }

    /// A map's key, an identifier, or an enumeration given as a number or as names joined by commas.
    template <class T>
    static T ConvertText(std::string_view text) {
        std::optional<T> value;
        if constexpr (std::same_as<T, std::string>) {
            value = text;
        } else if constexpr (std::same_as<T, Guid>) {
            value = Guid::Parse(text);
        } else if constexpr (std::is_arithmetic_v<T>) {
            value = ParseNumber<T>(text);
        } else if (const auto number = ParseNumber<int>(text)) {
            value = static_cast<T>(*number);
        } else if constexpr (DescribedEnum<T>) {
            int flags = 0;
            for (const std::string_view name : Split(text, ',')) {
                const auto flag = ParseEnum<T>(Trimmed(name));
                if (!flag) ThrowNotA(TypeName<T>());
                flags |= static_cast<int>(*flag);
            }
            value = static_cast<T>(flags);
        }
        if (!value) ThrowNotA(TypeName<T>());
        return *value;
    }

    template <class Value>
    static Outcome Assign(auto& target, Value&& value) {
        target = std::forward<Value>(value);
        return Outcome::Read;
    }

    Outcome ParseUntyped(Token token, JsonValue& target);
    bool SkipColon();
    [[noreturn]] static void ThrowNotA(std::string_view typeName);

    JSONLexer lexer;
    int depth = 0;
};

}  // namespace Ravel
