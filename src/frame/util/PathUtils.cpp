/*
 * Treats paths as plain text and does not check that a file exists. The streaming-assets helpers
 * build on the two Append functions, and both removers share BeforeLast.
 */
#include "frame/util/PathUtils.h"

#include <fmt/format.h>

#include "engine/scene/Resources.h"

namespace PathUtils {
namespace {

std::string WithScheme(std::string_view scheme, std::string_view path) {
    return fmt::format("{}{}", path.find(scheme) == path.npos ? scheme : "", path);
}

/// A separator at the very end does not count.
std::string BeforeLast(char separator, std::string_view path) {
    // Searching from size() - 2 passes over a final separator: "a/b/" and "a/b" both give "a". The
    // length check keeps that subtraction from wrapping around.
    const std::size_t position = path.size() < 2 ? path.npos : path.rfind(separator, path.size() - 2);
    return std::string(position == path.npos ? "" : path.substr(0, position));
}

}  // namespace

std::string GetDataRoot() {
    return Resources::StreamingAssetsFolder();
}

// Pass the extension without its dot, which is added here: "a" and "csv" end in "/a.csv".
std::string GetStreamingAssetsFile(std::string_view fileName, std::string_view extension) {
    const std::string path = AppendPathComponent(GetDataRoot(), fileName);
    return extension.empty() ? path : AppendPathExtention(path, extension);
}

std::string AppendPathComponent(std::string_view path, std::string_view component) {
    return fmt::format("{}/{}", path, component);
}

std::string AppendPathExtention(std::string_view path, std::string_view extension) {
    return fmt::format("{}.{}", path, extension);
}

std::string AppendWWWFilePrefix(std::string_view path) {
    return WithScheme("file://", path);
}

std::string AppendWWWJARPrefix(std::string_view path) {
    return WithScheme("jar:", path);
}

std::string RemoveLastPathComponent(std::string_view path) {
    return BeforeLast('/', path);
}

std::string RemovePathExtention(std::string_view path) {
    return BeforeLast('.', path);
}

std::string ShellString(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        // These four keep a special meaning inside double quotes in a POSIX shell, so each gets a
        // backslash: a$b becomes "a\$b".
        if (std::string_view("\"\\$`").find(character) != std::string_view::npos) quoted += '\\';
        quoted += character;
    }
    return quoted + '"';
}

}  // namespace PathUtils
