/*
 * Turns a script into a list of steps that are ready to run. ReadInto goes through a file line by
 * line, SplitIntoWords cuts the line up, and Understand finds the command and keeps the remaining
 * words as its Arguments. An include calls ReadInto again on the same list, so its steps land
 * where the include stands. Unknown commands and wrong numbers of arguments thus fail while
 * reading, but what an argument says is examined only when a command asks for it.
 */
#include "drive/Script.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>

#include "drive/Command.h"
#include "engine/core/Text.h"

namespace {

using Words = std::vector<Arguments::Word>;

constexpr int MaxIncludeDepth = 16;

Words SplitIntoWords(std::string_view line) {
    Words words;
    std::istringstream stream{std::string(line)};
    // Blanks are skipped before the test, so those at the end of a line make no empty word. A #
    // opens a comment only where a word would begin; a#b stays whole.
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        Arguments::Word& word = words.emplace_back();
        // Has to be noted before std::quoted takes the quotes away; Names and Value depend on it.
        word.isQuoted = stream.peek() == '"';
        if (!(stream >> std::quoted(word.text))) throw std::runtime_error("a quote is not closed");
    }
    return words;
}

/// What a usage such as `expect store KEY [VALUE]` says: the lower-case words are the name.
struct Usage {
    explicit Usage(std::string_view text) {
        for (const std::string_view word : Split(text, ' ')) {
            // A choice such as on|off is in lower case too, but counts as an argument. For the
            // usage above, the name has two words, least is 1 and most is 2.
            if (std::islower(word[0]) && word.find('|') == std::string_view::npos) {
                name.push_back(word);
            } else {
                ++most;
                least += word[0] != '[';
            }
        }
    }

    bool Names(const Words& words) const {
        const auto isSame = [](std::string_view part, const auto& word) { return !word.isQuoted && word.text == part; };
        return words.size() >= name.size() && std::equal(name.begin(), name.end(), words.begin(), isSame);
    }

    std::vector<std::string_view> name;
    size_t least = 0;
    size_t most = 0;
};

Step Understand(Words words) {
    const Command* best = nullptr;
    for (const Command& command : Registered<Command>::All()) {
        const Usage usage(command.usage);
        // The longest name that fits wins, so "expect store" would go before a plain "expect"
        // whatever the order of registration.
        if (usage.Names(words) && (!best || usage.name.size() > Usage(best->usage).name.size())) best = &command;
    }
    if (!best) throw std::runtime_error(fmt::format("unknown command \"{}\" (see --commands)", words[0].text));

    const Usage usage(best->usage);
    words.erase(words.begin(), words.begin() + std::ssize(usage.name));
    if (words.size() < usage.least || words.size() > usage.most) {
        throw std::runtime_error(fmt::format("expected: {}", best->usage));
    }
    return {best, Arguments(std::move(words))};
}

/// A script is the developer's, not the player's data, so it is read as it comes: from a file, a pipe, or standard
/// input for "-".
std::string Contents(const std::filesystem::path& file) {
    std::ifstream named;
    if (file != "-") {
        std::error_code error;
        if (!std::filesystem::is_directory(file, error)) named.open(file, std::ios::binary);
        if (!named.is_open()) throw std::runtime_error("cannot read " + file.string());
    }
    std::istream& stream = file == "-" ? std::cin : named;
    std::string text(std::istreambuf_iterator<char>(stream), {});
    if (stream.bad()) throw std::runtime_error("cannot read " + file.string());
    return text;
}

void ReadInto(std::vector<Step>& steps, const std::filesystem::path& file, int depth) {
    const std::string text = Contents(file);
    // The script itself has depth 0, so includes may nest 16 deep and the next one fails. This is
    // what ends a file that includes itself.
    if (depth > MaxIncludeDepth) throw std::runtime_error("the includes go round in a circle");

    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        const std::string place = fmt::format("{}:{}", file.string(), ++number);
        try {
            const Words words = SplitIntoWords(line);
            if (words.size() == 2 && words[0].text == "include") {
                // The path is taken from the folder of the including file; for a script from
                // standard input that is the working directory.
                ReadInto(steps, file.parent_path() / words[1].text, depth + 1);
            } else if (!words.empty()) {
                Step& step = steps.emplace_back(Understand(words));
                step.place = place;
                step.source = Trimmed(line);
            }
        } catch (const std::runtime_error& error) {
            // Each level puts its own place in front, so an error in an included file shows the
            // way there, as in "a:3: b:7: ...".
            throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
        }
    }
}

}  // namespace

const std::string& Arguments::Text(size_t index) const {
    return words.at(index).text;
}

double Arguments::Number(size_t index) const {
    const std::optional<double> number = ParseNumber<double>(Text(index));
    if (!number || !std::isfinite(*number)) throw std::runtime_error(fmt::format("\"{}\" is no number", Text(index)));
    return *number;
}

bool Arguments::Switch(size_t index) const {
    if (Text(index) != "on" && Text(index) != "off") throw std::runtime_error("expected on or off");
    return Text(index) == "on";
}

StoredValue Arguments::Value(size_t index) const {
    const std::string& text = Text(index);
    // Quotes keep a number as text. The unchecked index is in range here, because Text has already
    // thrown if it was not.
    if (words[index].isQuoted) return text;
    // Whole numbers are tried first, and a real one needs its point: 5 is an integer, 5.0 a float,
    // and 1e3 stays text.
    if (const auto integer = ParseNumber<int>(text)) return *integer;
    if (const auto real = ParseNumber<float>(text); real && text.find('.') != std::string::npos) return *real;
    return text;
}

std::vector<Step> ReadScript(const std::filesystem::path& file) {
    std::vector<Step> steps;
    ReadInto(steps, file, 0);
    return steps;
}
