#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/storage/StoredValues.h"

/// The words of a script line after the command's name. Each getter throws if the word is missing or malformed.
class Arguments final {
public:
    struct Word {
        std::string text;
        bool isQuoted = false;
    };

    Arguments() = default;
    explicit Arguments(std::vector<Word> initialWords) : words(std::move(initialWords)) {}

    size_t Count() const { return words.size(); }
    const std::string& Text(size_t index) const;
    double Number(size_t index) const;
    double Number(size_t index, double fallback) const { return index < Count() ? Number(index) : fallback; }
    /// Two numbers.
    Vector2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }
    /// "on" or "off".
    bool Switch(size_t index) const;
    /// 5 is an integer, 5.0 a float; anything else, or anything in quotes, is a string.
    StoredValue Value(size_t index) const;

private:
    std::vector<Word> words;
};

struct Command;

/// One line of a script, understood.
struct Step {
    const Command* command;
    Arguments arguments;
    std::string place;  ///< "file:line".
    std::string source;
};

/// Reads a script and those it includes. Throws, naming file and line, at an unknown command or a wrong argument count.
std::vector<Step> ReadScript(const std::filesystem::path& file);
