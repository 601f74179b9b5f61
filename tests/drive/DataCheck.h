#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "harness/Registered.h"

/// What is wrong with the content.
class DataProblems final {
public:
    /// Start with "file:line: " where that is known.
    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        messages.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Notes an exception as a problem, so that one bad file does not hide the next.
    void Try(const auto& action) {
        try {
            action();
        } catch (const std::exception& error) {
            Add("{}", error.what());
        }
    }

    const std::vector<std::string>& Messages() const { return messages; }

private:
    std::vector<std::string> messages;
};

/// One of the things that --check-data looks at. Any file under checks/ adds one by defining a constant. The engine is
/// up but the game is not launched; whatever is logged as an error, or thrown, counts as a problem too.
struct DataCheck {
    std::string_view name;
    void (*run)(DataProblems&);
};

/// Runs every check, prints the problems, and says whether there were none.
bool CheckData();
