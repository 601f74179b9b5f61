/*
 * Keeps what happened as one shared list of lines, which is searched by substring.
 */
#include "harness/Trace.h"

#include "engine/core/Text.h"

std::optional<size_t> Trace::Find(std::string_view text, size_t from) {
    for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos) return i;
    }
    return std::nullopt;
}

// Counts matching lines, not occurrences: a line that holds the text twice adds one.
int Trace::Count(std::string_view text) {
    int count = 0;
    for (auto found = Find(text); found; found = Find(text, *found + 1)) ++count;
    return count;
}

std::string Trace::Tail() {
    constexpr size_t Length = 30;
    std::string tail;
    for (const std::string& line : std::span(lines).last(std::min(Length, lines.size()))) tail += "    " + line + "\n";
    return tail;
}

void Trace::Append(const std::string& line) {
    // Line breaks are escaped so that one entry stays one line.
    const std::string oneLine = Replaced(line, "\n", "\\n");
    lines.push_back(oneLine);
    OnLine(oneLine);
}
