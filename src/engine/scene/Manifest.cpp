/*
 * Writes the manifest as text and reads it back. The heading's checksum covers the lines below it
 * byte for byte, so Format and Parse must agree on their exact form. Parse gives all entries or
 * nothing.
 */
#include "engine/scene/Manifest.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Checksum.h"

namespace {

constexpr std::string_view Signature = "floefling manifest\t";

// Takes a number and the `end` after it off the front of `line`: "12 a" with a space as `end`
// leaves "a". On failure `line` stays as it was.
template <class T>
bool ParseField(std::string_view& line, T& value, int base, char end) {
    const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), value, base);
    if (error != std::errc() || rest == line.data() + line.size() || *rest != end) return false;
    line.remove_prefix(static_cast<std::size_t>(rest - line.data()) + 1);
    return true;
}

}  // namespace

std::string Manifest::Format(const std::vector<Entry>& entries) {
    std::string lines;
    for (const Entry& entry : entries) lines += fmt::format("{:016x} {} {}\n", entry.sum, entry.length, entry.name);
    return fmt::format("{}{:016x}\n{}", Signature, Checksum(lines), lines);
}

std::optional<std::vector<Manifest::Entry>> Manifest::Parse(std::string_view text) {
    const std::size_t headingEnd = text.find('\n');
    if (!text.starts_with(Signature) || headingEnd == text.npos) return std::nullopt;
    // Keeps its newline, which ParseField needs as the end of the number.
    std::string_view heading = text.substr(Signature.size(), headingEnd + 1 - Signature.size());
    std::uint64_t sum = 0;
    std::string_view rest = text.substr(headingEnd + 1);
    if (!ParseField(heading, sum, 16, '\n') || !heading.empty() || sum != Checksum(rest)) return std::nullopt;

    std::vector<Entry> entries;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (end == rest.npos) return std::nullopt;
        std::string_view line = rest.substr(0, end + 1);
        rest.remove_prefix(end + 1);
        Entry entry;
        if (!ParseField(line, entry.sum, 16, ' ') || !ParseField(line, entry.length, 10, ' ')) return std::nullopt;
        // The name comes last and takes the rest of the line without its newline, so it may hold
        // spaces.
        entry.name = line.substr(0, line.size() - 1);
        if (!IsInside(entry.name)) return std::nullopt;
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool Manifest::IsInside(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // Runs once more when `start` equals the size, so that "a/" yields an empty last part and is
    // refused.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        // Where char is signed, bytes from 0x80 up would be negative without the cast, and names
        // in UTF-8 would be refused.
        if (std::ranges::any_of(part, [](char c) { return static_cast<unsigned char>(c) < 0x20; })) return false;
        start = end + 1;
    }
    return true;
}
