/*
 * Appends escaped strings, exact floating-point numbers, untyped values and converted types to the
 * writer's one text, so calls must come in output order. A boxed value goes to its converter,
 * whose result is written as untyped in turn, until something reaches SerializeValue.
 */
#include "frame/data/json/JSONSerializer.h"

#include <fmt/format.h>
#include <utf8.h>

#include "engine/core/Text.h"

namespace Ravel {
namespace {

/// With the usual number of digits where those read back as the same number.
template <class Number>
std::string ExactText(Number value, int usualDigits, int fullDigits) {
    // A float third at 7 digits, 0.3333333, reads back as a neighbouring float, so it is written
    // with 9 digits, while 0.1f stays short.
    const std::string usual = GeneralText(value, usualDigits);
    return ParseNumber<Number>(usual) == value ? usual : GeneralText(value, fullDigits);
}

}  // namespace

void JSONSerializer::Separate() {
    // Needs an opening bracket already written, since back() on an empty string is undefined. A
    // string that ends in a brace cannot mislead it, because its closing quote comes last.
    if (text.back() != '{' && text.back() != '[') text += ',';
}

void JSONSerializer::SerializeString(std::string_view value) {
    text += '"';
    for (const char16_t unit : utf8::utf8to16(utf8::replace_invalid(std::string(value)))) {
        switch (unit) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\b': text += "\\b"; break;
            case '\f': text += "\\f"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                if (unit >= ' ' && unit <= '~') {
                    text += static_cast<char>(unit);
                } else {
                    text += fmt::format("\\u{:04x}", static_cast<int>(unit));
                }
        }
    }
    text += '"';
}

void JSONSerializer::SerializeFloat(float value) {
    text += ExactText(value, 7, 9);
}

void JSONSerializer::SerializeFloat(double value) {
    text += ExactText(value, 15, 17);
}

void JSONSerializer::SerializeUntyped(const JsonValue& value) {
    std::visit(
        [this]<class Held>(const Held& held) {
            if constexpr (std::same_as<Held, JsonValue::Boxed>) {
                SerializeConverted(*held.content);
            } else {
                SerializeValue(held);
            }
        },
        value.AsVariant());
}

void JSONSerializer::SerializeConverted(const std::any& value) {
    // Looked up by the type inside the std::any, not by std::any itself.
    const auto found = Json::JsonConverters().find(value.type());
    if (found == Json::JsonConverters().end()) {
        throw JsonError(fmt::format("{} has neither a list of fields nor a converter", value.type().name()));
    }
    SerializeUntyped(found->second->Serialize(value));
}

}  // namespace Ravel
