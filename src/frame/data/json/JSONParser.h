#pragma once

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "frame/data/json/JSONCustomConverter.h"
#include "frame/data/json/JSONLexer.h"
#include "frame/data/json/JsonShape.h"
#include "frame/util/Guid.h"

namespace Ravel {

/// While one lives, every read on its thread is strict: what the forgiving reader would drop or replace without a word
/// is refused with a JsonError that names its place: a key of no field, or one given twice; a value of another type
/// than its field; a number that does not fit it, such as 1e300 for a float; a number that names no enumerator; a word
/// that is no value; a malformed container; and anything after the first value. For the level editor, which must
/// write back all that it has read.
class StrictReading final {
public:
    StrictReading();
    StrictReading(const StrictReading&) = delete;
    ~StrictReading();

    static bool IsOn();

private:
    bool wasOn;
};

/// Reads JSON into the type asked for, forgivingly: a record skips unknown keys and keeps the default of a field whose
/// value is null or of another type, commas are optional, a number that does not fit gives 0, a malformed container
/// reads as null, and whatever follows the first value is ignored. Unless a StrictReading lives.
class JSONParser final {
public:
    /// Nothing for null. Throws JsonError for a text that is empty or cut off, that holds another type than T, or whose
    /// lists and maps hold something that they cannot take.
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        T value{};
        JSONParser parser(text);
        const Outcome outcome = parser.ParseValue(value);
        if (outcome == Outcome::OtherType) ThrowNotA(TypeName<T>());
        if (parser.isStrict && !parser.lexer.IsAtEnd()) parser.Refuse("more follows the value");
        return outcome == Outcome::Read ? std::optional(std::move(value)) : std::nullopt;
    }

private:
    using Token = JSONLexer::Token;

    /// Every Parse function leaves its target alone unless it answers Read.
    enum class Outcome { Read, Null, OtherType };

    explicit JSONParser(std::string_view text) : lexer(text, StrictReading::IsOn()), isStrict(StrictReading::IsOn()) {}

    Outcome ParseValue(auto& target) { return ParseByToken(lexer.NextToken(), target); }

    template <class T>
    Outcome ParseByToken(Token token, T& target) {
        if constexpr (Nullable<T>) {
            return ParseNullable(token, target);
        } else if constexpr (std::same_as<T, JsonValue>) {
            return ParseUntyped(token, target);
        } else {
            if constexpr (std::is_enum_v<T> || (std::is_arithmetic_v<T> && !std::same_as<T, bool>)) {
                if (token == Token::Number) {
                    const std::size_t start = lexer.Offset();
                    return Assign(target, NumberFrom<T>(lexer.NextWord(), start));
                }
            }
            if constexpr (DescribedEnum<T> || std::same_as<T, Guid>) {
                if (token == Token::String) {
                    const std::size_t start = lexer.Offset();
                    return Assign(target, Enumerator(ConvertText<T>(lexer.NextString()), start));
                }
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
            if (token == Token::None || token == Token::Colon) return Malformed("an element of a list");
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
            if (token != Token::String && token != Token::Number) return Malformed("a key");
            const std::string key = token == Token::String ? lexer.NextString() : std::string(lexer.NextWord());
            if (!SkipColon()) return Malformed("a colon");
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
        std::vector<std::string> keys;  // Only when strict.
        bool isOpen = false;            // Its own brace comes first.
        for (Token token = lexer.NextToken(); token != Token::CurlyClose; token = lexer.NextToken()) {
            if (token == Token::None) return Malformed("a key");
            if (token == Token::CurlyOpen) {
                if (std::exchange(isOpen, true) && isStrict) Refuse("a key belongs here");
                lexer.Skip();
            }
            if (token == Token::CurlyOpen || token == Token::Comma) continue;

            if (isStrict && token != Token::String) Refuse("a key belongs here");
            const std::size_t keyStart = lexer.Offset();
            const std::string key = lexer.NextString();
            if (!SkipColon()) return Malformed("a colon");
            if (isStrict && std::ranges::count(keys, key) != 0)
                Refuse(fmt::format("\"{}\" is given twice", key), keyStart);
            if (isStrict) keys.push_back(key);
            bool isField = false;
            ForEachMember(record, [&](std::string_view name, auto& field) {
                if (name != key || std::exchange(isField, true)) return;
                const std::size_t valueStart = lexer.Offset();
                const Outcome outcome = ParseValue(field);
                if (isStrict && outcome == Outcome::OtherType) {
                    Refuse(fmt::format("\"{}\" is no {}", key, Named<std::remove_cvref_t<decltype(field)>>()),
                           valueStart);
                }
            });
            if (isStrict && !isField) Refuse(fmt::format("{} has no field \"{}\"", Named<T>(), key), keyStart);
            if (JsonValue skipped; !isField) ParseValue(skipped);
        }
        return Assign(target, std::move(record));
    }

    /// For messages.
    template <class T>
    static std::string Named() {
        if constexpr (Coordinates<T>) return fmt::format("Vector{}", T::length());
        return std::string(TypeName<T>());
    }

    /// A word that is no such number gives 0, unless strict.
    template <class T>
    T NumberFrom(std::string_view word, std::size_t start) const {
        const auto number = ParseNumber<std::conditional_t<std::is_enum_v<T>, int, T>>(word);
        if (!number && isStrict) Refuse(fmt::format("{} does not fit a {}", word, TypeName<T>()), start);
        return Enumerator(static_cast<T>(number.value_or(0)), start);
    }

    /// Strict, a number that names no enumerator is refused.
    template <class T>
    T Enumerator(T value, std::size_t start) const {
        if constexpr (DescribedEnum<T>) {
            if (isStrict && !boost::describe::enum_to_string(value, nullptr)) {
                Refuse(fmt::format("{} is no {}", static_cast<long long>(value), TypeName<T>()), start);
            }
        }
        return value;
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
    /// At `start`, or else where the lexer stands.
    [[noreturn]] void Refuse(std::string_view what, std::optional<std::size_t> start = {}) const;
    /// A malformed container reads as null, unless strict.
    Outcome Malformed(std::string_view expected) const;

    JSONLexer lexer;
    bool isStrict;
    int depth = 0;
};

}  // namespace Ravel
