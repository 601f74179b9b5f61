/*
 * Walks through JSON text by shortening a view of what is left, while a second view of the whole
 * text serves to work out positions. NextToken tells what comes next, and for strings and numbers
 * the caller then fetches the content with NextString or NextWord. Nothing is copied except
 * decoded strings, so the text must outlive the lexer and the words it returns.
 */
#include "frame/data/json/JSONLexer.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <utf8.h>

#include "frame/data/json/JsonValue.h"

namespace Ravel {
namespace {

// Characters that end a word even without white space, so "true," gives "true" and leaves the
// comma.
constexpr std::string_view WORD_BREAK = "{}[],:\"";
constexpr std::string_view WideSpaces[] = {"\u0085", "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
                                           "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a",
                                           "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"};

/// The bytes that a white-space character at the start of the text takes up; 0 when there is none.
std::size_t SpaceLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto first = static_cast<unsigned char>(text.front());
    // The range from tab to carriage return also holds line feed, vertical tab and form feed.
    if (first < 0x80) return first == ' ' || (first >= '\t' && first <= '\r') ? 1 : 0;
    for (const std::string_view space : WideSpaces) {
        if (text.starts_with(space)) return space.size();
    }
    return 0;
}

}  // namespace

JSONLexer::Token JSONLexer::NextToken() {
    // Only text that was used up before the call throws. Trailing white space gives None first and
    // throws on the next call, so a loop over tokens cannot run forever.
    if (rest.empty()) throw JsonError("The JSON text ends too early");
    while (const std::size_t length = SpaceLength(rest)) rest.remove_prefix(length);
    if (rest.empty()) return Token::None;

    const char first = rest.front();
    switch (first) {
        case '{': return Token::CurlyOpen;
        case '[': return Token::SquaredOpen;
        case ':': return Token::Colon;
        case '"': return Token::String;
        case '}': Skip(); return Token::CurlyClose;
        case ']': Skip(); return Token::SquaredClose;
        case ',': Skip(); return Token::Comma;
    }
    // Left unread, so that the caller can note the offset before it takes the word.
    if (first == '-' || (first >= '0' && first <= '9')) return Token::Number;

    // The switch has dealt with all characters of WORD_BREAK and white space is gone, so the word
    // has at least one character and the lexer moves on.
    const std::string_view word = NextWord();
    if (word == "true") return Token::True;
    if (word == "false") return Token::False;
    return word == "null" ? Token::Null : Token::None;
}

std::string_view JSONLexer::NextWord() {
    std::size_t length = 0;
    while (length < rest.size() && WORD_BREAK.find(rest[length]) == WORD_BREAK.npos &&
           SpaceLength(rest.substr(length)) == 0) {
        ++length;
    }
    const std::string_view word = rest.substr(0, length);
    rest.remove_prefix(length);
    return word;
}

std::string JSONLexer::NextString() {
    Skip();
    std::string text;
    while (true) {
        if (rest.empty()) {
            if (isStrict) throw JsonError(fmt::format("{}: the text ends inside a string", Place(Offset())));
            break;
        }
        const char character = rest.front();
        Skip();
        if (character == '"') break;
        if (character != '\\') {
            // Bytes are copied one by one. That keeps UTF-8 intact, because no byte of a
            // multi-byte character equals a quote or a backslash.
            text += character;
            continue;
        }
        if (rest.empty()) continue;  // Ends the string.
        const char escaped = rest.front();
        Skip();
        switch (escaped) {
            case '"':
            case '\\':
            case '/': text += escaped; break;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case 'u': utf8::append(NextEscapedCodePoint(), std::back_inserter(text)); break;
            default:
                if (isStrict) throw JsonError(fmt::format("{}: \\{} is no escape", Place(Offset()), escaped));
                // An unknown escape is dropped, with all the bytes of its character.
                while (!rest.empty() && (rest.front() & 0xc0) == 0x80) Skip();
        }
    }
    return text;
}

bool JSONLexer::IsAtEnd() {
    while (const std::size_t length = SpaceLength(rest)) rest.remove_prefix(length);
    return rest.empty();
}

std::string JSONLexer::Place(std::size_t offset) const {
    const std::string_view read = whole.substr(0, offset);
    const std::size_t lineStart = read.rfind('\n') + 1;  // From 0 when there is none.
    return fmt::format("line {}, column {}", std::ranges::count(read, '\n') + 1, read.size() - lineStart + 1);
}

char32_t JSONLexer::NextEscapedCodePoint() {
    const auto isHigh = [](char16_t unit) { return (unit & 0xfc00) == 0xd800; };
    const auto isLow = [](char16_t unit) { return (unit & 0xfc00) == 0xdc00; };

    const char16_t first = NextCodeUnit();
    if (isHigh(first) && rest.starts_with("\\u")) {
        // A second lexer reads ahead, so that an escape which is no low half stays unread and is
        // decoded by itself next.
        JSONLexer ahead(rest.substr(2));
        if (const char16_t second = ahead.NextCodeUnit(); isLow(second)) {
            rest = ahead.rest;
            return 0x10000 + ((first & 0x3ff) << 10 | (second & 0x3ff));
        }
    }
    // Half a surrogate pair has no UTF-8 form.
    return isHigh(first) || isLow(first) ? U'\ufffd' : first;
}

char16_t JSONLexer::NextCodeUnit() {
    const std::string_view digits = rest.substr(0, 4);
    std::uint16_t unit = 0;
    // Fewer than four digits throw in a forgiving lexer as well, whether the text ends or another
    // character comes.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr - digits.data() != 4) {
        throw JsonError("\\u needs four hexadecimal digits");
    }
    rest.remove_prefix(4);
    return unit;
}

}  // namespace Ravel
