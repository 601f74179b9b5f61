#include "frame/data/json/JSONParser.h"

#include <fmt/format.h>

namespace Ravel {
namespace {

JsonValue UntypedNumber(std::string_view word) {
    if (word.find('.') != word.npos) return ParseNumber<float>(word).value_or(0);
    if (const auto number = ParseNumber<int>(word)) return *number;
    if (const auto number = ParseNumber<std::int64_t>(word)) return *number;
    if (const auto number = ParseNumber<float>(word); number && std::isfinite(*number)) return *number;
    return 0;
}

/// An object whose tag names a converter becomes what that converter makes of it.
JsonValue ApplyConverter(JsonObject members) {
    const JsonValue* tagMember = members.Find(JSONCustomConverter::TagKey);
    if (const auto* tag = tagMember ? tagMember->Get<std::string>() : nullptr) {
        const auto found = Json::JsonConvertersString().find(*tag);
        if (found != Json::JsonConvertersString().end()) return JsonValue::FromAny(found->second->Deserialize(members));
    }
    return members;
}

}  // namespace

JSONParser::Outcome JSONParser::ParseUntyped(Token token, JsonValue& target) {
    switch (token) {
        case Token::String: return Assign(target, lexer.NextString());
        case Token::Number: return Assign(target, UntypedNumber(lexer.NextWord()));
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
        default: return Outcome::Null;
    }
}

bool JSONParser::SkipColon() {
    if (lexer.NextToken() != Token::Colon) return false;
    lexer.Skip();
    return true;
}

void JSONParser::ThrowNotA(std::string_view typeName) {
    throw JsonError(fmt::format("The JSON text holds something else where a {} belongs", typeName));
}

}  // namespace Ravel
