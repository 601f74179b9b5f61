#pragma once

#include <string>
#include <string_view>

namespace Ravel {

/// Cuts JSON text into tokens, words and strings for JSONParser.
class JSONLexer final {
public:
    enum class Token {
        None,  ///< A word that is no literal, or only white space up to the end.
        CurlyOpen,
        CurlyClose,
        SquaredOpen,
        SquaredClose,
        Colon,
        Comma,
        String,
        Number,
        True,
        False,
        Null,
    };

    /// A strict lexer refuses, with JsonError, an escape that it does not know and a string that the end of the text
    /// cuts off, which a forgiving one drops or closes.
    explicit JSONLexer(std::string_view text, bool initialIsStrict = false)
        : whole(text), rest(text), isStrict(initialIsStrict) {}

    /// Consumes closing brackets, commas and words, and stops in front of all else. Throws JsonError when the text has
    /// already ended.
    Token NextToken();
    /// Everything up to white space or punctuation.
    std::string_view NextWord();
    /// Takes the next character as the opening quote. The end of the text closes the string too.
    std::string NextString();
    /// Consumes the character in front of which NextToken stopped.
    void Skip() { rest.remove_prefix(rest.empty() ? 0 : 1); }
    /// Whether nothing but white space is left.
    bool IsAtEnd();
    /// Of the next character, from the start of the text.
    std::size_t Offset() const { return whole.size() - rest.size(); }
    /// "line L, column C" of a character, both from 1, for messages.
    std::string Place(std::size_t offset) const;

private:
    char32_t NextEscapedCodePoint();
    char16_t NextCodeUnit();

    std::string_view whole;
    std::string_view rest;
    bool isStrict = false;
};

}  // namespace Ravel
