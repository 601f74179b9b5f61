/*
 * Scans the start tags of an SVG into a flat list and leaves the drawing itself to the
 * rsvg-convert program. The constructor scans first and then checks the list, so the other methods
 * can count on a root element. Numbers parses the attributes that the two rendering methods need,
 * and both of these end in Convert, which blocks until the child process is done. Problems with
 * the drawing are thrown as ContentError with the file and a line.
 */
#include "SvgFile.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Blanks = " \t\r\n";

/// Reads the tag that opens at the front of `text`, leaving `text` at its closing "/>" or ">".
SvgElement ReadTag(std::string_view& text) {
    const auto takeUntil = [&](std::string_view stops) {
        const std::string_view taken = text.substr(0, text.find_first_of(stops));
        text.remove_prefix(taken.size());
        return std::string(taken);
    };
    const auto skip = [&](std::size_t count) { text.remove_prefix(std::min(count, text.size())); };

    SvgElement element;
    skip(1);
    element.tag = takeUntil(" \t\r\n/>");
    // For x="5" the loop takes the name up to the equals sign, passes the opening quote, takes 5
    // and passes the closing quote.
    while (true) {
        // When only blanks remain this is npos, which skip clamps, so an unfinished tag ends with
        // an empty `text`.
        skip(text.find_first_not_of(Blanks));
        if (text.empty() || text.front() == '/' || text.front() == '>') return element;
        const std::string name = takeUntil(" \t\r\n=");
        takeUntil("\"'");
        // A value ends at the same kind of quote that opened it, so the other kind can stand
        // inside.
        const std::string_view quote = text.substr(0, 1);
        skip(1);
        element.attributes[name] = takeUntil(quote);
        skip(1);
    }
}

/// The id that an attribute refers to, if it does.
std::string ReferenceIn(const std::string& name, const std::string& value) {
    // The suffix test covers both href and xlink:href. A link to another file has no # in front
    // and yields an empty id.
    if (name.ends_with("href") && value.starts_with('#')) return value.substr(1);
    constexpr std::string_view Opening = "url(#";
    const std::size_t at = value.find(Opening);
    if (at == std::string::npos) return {};
    // In url(#glow) `begin` is 5 and the bracket is at 9, which leaves the four letters of glow.
    const std::size_t begin = at + Opening.size();
    return value.substr(begin, value.find(')', begin) - begin);
}

}  // namespace

SvgFile::SvgFile(fs::path path) : file(std::move(path)) {
    Scan(Files::Read(file));
    // Root() is the first element, so the test for an empty list has to come before it.
    if (elements.empty() || Root().tag != "svg") throw ContentError(file, 1, "not an SVG drawing");
    CheckSupport();
}

float SvgFile::Density() const {
    const float density = Number(Root(), "data-density", 1);
    if (density <= 0) throw ContentError(file, Root().line, "data-density must be positive");
    return density;
}

std::vector<float> SvgFile::Numbers(const SvgElement& element, const std::string& attribute, std::size_t count) const {
    const auto found = element.attributes.find(attribute);
    if (found == element.attributes.end()) return {};
    std::istringstream text(found->second);
    std::vector<float> numbers;
    for (float number = 0; text >> number;) numbers.push_back(number);
    // Extraction stops at the first thing that is not a number. "5px" does not reach the end of
    // the stream and "1,2" stops at the comma, so units and commas are refused. An empty attribute
    // fails on the count.
    if (numbers.size() != count || !text.eof()) {
        throw ContentError(file, element.line, fmt::format("{} must be {} plain number(s)", attribute, count));
    }
    return numbers;
}

float SvgFile::Number(const SvgElement& element, const std::string& attribute, float fallback) const {
    const std::vector<float> numbers = Numbers(element, attribute, 1);
    return numbers.empty() ? fallback : numbers.front();
}

void SvgFile::Render(const fs::path& png) const {
    const float density = Density();
    // The page is given apart from the zoom: left alone, a fractional size is rounded up and the drawing stretched.
    const auto size = [&](const char* side) {
        const float length = Number(Root(), side, 0);
        if (length <= 0) throw ContentError(file, Root().line, "the drawing needs a width and a height");
        return std::ceil(length * density);
    };
    Convert(png, {fmt::format("--zoom={}", density), fmt::format("--page-width={}", size("width")),
                  fmt::format("--page-height={}", size("height"))});
}

void SvgFile::RenderCovering(const fs::path& png, int width, int height) const {
    const float ownWidth = Number(Root(), "width", 1), ownHeight = Number(Root(), "height", 1);
    // The larger ratio covers both sides. A drawing of 100 by 50 for a picture of 300 by 300 gets
    // zoom 6 and is drawn 600 by 300; left is then -150, which cuts equally from both sides.
    const float zoom = std::max(static_cast<float>(width) / ownWidth, static_cast<float>(height) / ownHeight);
    Convert(png, {fmt::format("--zoom={}", zoom), fmt::format("--page-width={}", width),
                  fmt::format("--page-height={}", height),
                  fmt::format("--left={:.0f}", (static_cast<float>(width) - ownWidth * zoom) / 2),
                  fmt::format("--top={:.0f}", (static_cast<float>(height) - ownHeight * zoom) / 2)});
}

void SvgFile::Scan(const std::string& source) {
    std::string_view text = source;
    const char* counted = text.data();
    int line = 1, depth = 0;
    // A mark that is not found gives npos, clamped to the end, so an unclosed comment ends the
    // scan.
    const auto skipTo = [&](std::string_view mark) { text.remove_prefix(std::min(text.find(mark), text.size())); };
    for (skipTo("<"); !text.empty(); skipTo("<")) {
        // Only the newlines since the last stop are added. This comes before ReadTag, so an
        // element gets the line on which its tag opens.
        line += static_cast<int>(std::count(counted, text.data(), '\n'));
        counted = text.data();
        // Comments and CDATA are tested before other declarations, whose branch would stop at the
        // first closing bracket inside them.
        if (text.starts_with("<!--")) {
            skipTo("-->");
        } else if (text.starts_with("<![CDATA[")) {
            skipTo("]]>");
        } else if (text.starts_with("<?") || text.starts_with("<!")) {
            skipTo(">");
        } else if (text.starts_with("</")) {
            --depth;
            skipTo(">");
        } else {
            SvgElement& element = elements.emplace_back(ReadTag(text));
            element.line = line;
            element.depth = depth;
            // ReadTag stops at the slash of a self-closing tag. Such a tag has no end tag that
            // would lower the depth again.
            if (!text.starts_with('/')) ++depth;
        }
    }
}

void SvgFile::CheckSupport() const {
    // The ids are gathered in a pass of their own, because a reference may come before the element
    // it names.
    std::set<std::string> ids;
    for (const SvgElement& element : elements) {
        if (const auto id = element.attributes.find("id"); id != element.attributes.end()) ids.insert(id->second);
    }
    for (const SvgElement& element : elements) {
        const auto refuse = [&](const std::string& what) {
            throw ContentError(file, element.line, "rsvg-convert cannot draw " + what);
        };
        if (element.tag == "feDropShadow" || element.tag == "textPath") refuse(element.tag);
        for (const auto& [name, value] : element.attributes) {
            if (name == "transform-origin") refuse(name);
            if (value.find("var(--") != std::string::npos) refuse("CSS variables");
            if (const std::string id = ReferenceIn(name, value); !id.empty() && !ids.contains(id)) {
                throw ContentError(file, element.line, fmt::format("nothing has the id \"{}\"", id));
            }
        }
    }
}

void SvgFile::Convert(const fs::path& png, std::vector<std::string> options) const {
    fs::create_directories(png.parent_path());
    options.insert(options.begin(), "rsvg-convert");
    // An absolute path begins with a slash, so a drawing whose name starts with a dash is not
    // taken for an option.
    options.insert(options.end(), {"--output", png.string(), fs::absolute(file).string()});
    // These point into the strings of `options`, so they are collected after the last insert,
    // which could move them. The array must end in null.
    std::vector<char*> arguments;
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    // No shell is involved, so spaces in paths need no quoting. A failure is the return value, not
    // errno.
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) {
        throw ContentError(file, 1, "cannot start rsvg-convert");
    }
    int status = 0;
    // Waits for this child alone. The status is 0 only for exit code 0; another code or death by a
    // signal makes it nonzero.
    if (waitpid(child, &status, 0) != child || status != 0) throw ContentError(file, 1, "rsvg-convert failed");
}
