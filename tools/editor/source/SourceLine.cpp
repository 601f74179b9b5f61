/*
 * Splits one statement into words and hands them out, so that a command consumes its line piece by
 * piece. Plain reads take the front word, while Option and Flag cut theirs out of the middle, and
 * whatever remains tells the caller what was not understood. Mirroring is applied as values are
 * read, not to the stored text.
 */
#include "editor/source/SourceLine.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace {

/// Far beyond any stage, and small enough for every walk along an edge to end.
constexpr float LargestNumber = 10000;

}  // namespace

SourceLine::SourceLine(std::string_view text, Origin initialOrigin) : origin(initialOrigin) {
    for (const std::string_view word : Split(Trimmed(text), ' ')) {
        // Repeated spaces give empty pieces; dropping them lets HasValue look at a word's first
        // letter unchecked.
        if (!word.empty()) words.emplace_back(word);
    }
}

SourceLine SourceLine::Mirrored() const {
    SourceLine twin = *this;
    twin.handedness = -handedness;
    return twin;
}

std::string SourceLine::Word() {
    if (words.empty()) Fail("the line ends too soon");
    std::string word = std::move(words.front());
    words.erase(words.begin());
    return word;
}

bool SourceLine::Flag(std::string_view name) {
    return Option(name, 0).has_value();
}

std::optional<SourceLine> SourceLine::Option(std::string_view name, int count) {
    const auto found = std::ranges::find(words, name);
    if (found == words.end()) return std::nullopt;
    if (words.end() - found <= count) Fail("'{}' lacks a value", name);

    // Copying the whole line keeps its origin and handedness, so the values report errors and
    // mirror as the line does.
    SourceLine values = *this;
    values.words.assign(found + 1, found + 1 + count);
    words.erase(found, found + 1 + count);
    return values;
}

float SourceLine::NumberOption(std::string_view name, float fallback) {
    std::optional<SourceLine> value = Option(name);
    return value ? value->Number() : fallback;
}

bool SourceLine::HasValue() const {
    // Digits, signs and dots pass, so Points goes on through "-3,4" but stops before an option
    // such as "long".
    return !words.empty() && !std::isalpha(static_cast<unsigned char>(words.front().front()));
}

float SourceLine::Number() {
    return ToNumber(Word());
}

float SourceLine::Size() {
    const float size = Number();
    if (size <= 0) Fail("{} is too small", size);
    return size;
}

Vector2 SourceLine::Point() {
    const std::string word = Word();
    const std::vector<std::string_view> parts = Split(word, ',');
    if (parts.size() != 2) Fail("expected x,y but found '{}'", word);
    return {ToNumber(parts[0]) * handedness, ToNumber(parts[1])};
}

std::vector<Vector2> SourceLine::Points(std::size_t fewest) {
    std::vector<Vector2> points;
    while (points.size() < fewest || HasValue()) points.push_back(Point());
    return points;
}

float SourceLine::Side() {
    const std::string word = Word();
    if (word != "left" && word != "right") Fail("expected left or right but found '{}'", word);
    return word == "left" ? -handedness : handedness;
}

float SourceLine::ToNumber(std::string_view text) const {
    const std::optional<float> number = ParseNumber<float>(text);
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!number || !(std::abs(*number) <= LargestNumber)) Fail("expected a number but found '{}'", text);
    return *number;
}
