/*
 * Reads values whose type only the text tells, and holds the error handling for strict and
 * forgiving reading. ParseUntyped picks a reader by token, and arrays and objects are assigned
 * only once they have been read completely. Where strict reading throws with the place in the
 * text, forgiving reading goes on with null or 0.
 */
#include "frame/data/json/JSONParser.h"

#include <fmt/format.h>

namespace Ravel {
namespace {

// One flag for each thread, so strict reading on one does not affect parsing on another.
thread_local bool isStrictReading = false;

// Tries the narrowest type first: 5 becomes an int, 3000000000 an int64, and 5.0 a float because
// of its point.
std::optional<JsonValue> UntypedNumber(std::string_view word) {
    if (word.find('.') != word.npos) return ParseNumber<float>(word);
    if (const auto number = ParseNumber<int>(word)) return *number;
    if (const auto number = ParseNumber<std::int64_t>(word)) return *number;
    // Catches exponents and integers beyond 64 bits, which lose digits as a float. Those too large
    // for a float are refused.
    if (const auto number = ParseNumber<float>(word); number && std::isfinite(*number)) return *number;
    return std::nullopt;
}

/// An object whose tag names a converter becomes what that converter makes of it.
JsonValue ApplyConverter(JsonObject members) {
    const JsonValue* tagMember = members.Find(JSONCustomConverter::TagKey);
    if (const auto* tag = tagMember ? tagMember->Get<std::string>() : nullptr) {
        const auto found = Json::JsonConvertersString().find(*tag);
        if (found != Json::JsonConvertersString().end()) return JsonValue::FromAny(found->second->Deserialize(members));
    }
    // Without a tag, or with one that no converter has, the object stays as it is, tag included.
    return members;
}

}  // namespace

// Keeps the former state, so the end of a nested scope leaves strict reading on for the outer one.
StrictReading::StrictReading() : wasOn(std::exchange(isStrictReading, true)) {}

StrictReading::~StrictReading() {
    isStrictReading = wasOn;
}

bool StrictReading::IsOn() {
    return isStrictReading;
}

JSONParser::Outcome JSONParser::ParseUntyped(Token token, JsonValue& target) {
    switch (token) {
        case Token::String: return Assign(target, lexer.NextString());
        case Token::Number: {
            // Noted before the word is consumed, so that the message points at the number's first
            // character.
            const std::size_t start = lexer.Offset();
            const std::string_view word = lexer.NextWord();
            const std::optional<JsonValue> number = UntypedNumber(word);
            if (!number && isStrict) Refuse(fmt::format("{} does not fit a number", word), start);
            // A forgiving parser takes an unreadable number as 0.
            return Assign(target, number.value_or(0));
        }
        case Token::True:
        case Token::False: return Assign(target, token == Token::True);
        case Token::SquaredOpen: {
            JsonArray items;
            return ParseArray(items) == Outcome::Read ? Assign(target, std::move(items)) : Outcome::Null;
        }
        case Token::CurlyOpen: {
            JsonObject members;
            if (ParseDictionary(members) != Outcome::Read) return Outcome::Null;
            return Assign(target, ApplyConverter(std::move(members)));
        }
        case Token::Null: return Outcome::Null;
        default:
            if (isStrict) Refuse("a value belongs here");
            return Outcome::Null;
    }
}

// NextToken stops in front of a colon, hence the Skip. On false, a comma, closing bracket or word
// has already been consumed.
bool JSONParser::SkipColon() {
    if (lexer.NextToken() != Token::Colon) return false;
    lexer.Skip();
    return true;
}

// Without a start, the message names the place that the lexer has reached.
void JSONParser::Refuse(std::string_view what, std::optional<std::size_t> start) const {
    throw JsonError(fmt::format("{}: {}", lexer.Place(start.value_or(lexer.Offset())), what));
}

JSONParser::Outcome JSONParser::Malformed(std::string_view expected) const {
    if (isStrict) Refuse(fmt::format("{} belongs here", expected));
    return Outcome::Null;
}

// Throws in forgiving reading too.
void JSONParser::ThrowNotA(std::string_view typeName) {
    throw JsonError(fmt::format("The JSON text holds something else where a {} belongs", typeName));
}

}  // namespace Ravel
