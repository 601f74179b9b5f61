#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"

namespace CLI {
class App;
}

/// Reads the game's options, and any that a program built on the game adds to them.
class CommandLine final {
public:
    CommandLine(const std::string& description, Options& options);
    ~CommandLine();

    void AddFlag(const std::string& name, bool& value, const std::string& help);
    /// A name without dashes is a positional argument.
    void AddValue(const std::string& name, const std::string& placeholder, std::string& value, const std::string& help);

    /// The exit code, if the program should end here: after --help, --version, or a mistake, which has been explained.
    std::optional<int> Parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> parser;
};
