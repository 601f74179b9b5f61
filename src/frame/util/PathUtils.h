#pragma once

#include <string>
#include <string_view>

/// Builds file paths and request addresses inside the streaming-assets folder.
namespace PathUtils {

/// The streaming-assets folder.
std::string GetDataRoot();
/// No extension is added for an empty one.
std::string GetStreamingAssetsFile(std::string_view fileName, std::string_view extension = {});
inline std::string GetStreamingAssetsCSV(std::string_view name) {
    return GetStreamingAssetsFile(name, "csv");
}
inline std::string GetStreamingAssetsPNG(std::string_view name) {
    return GetStreamingAssetsFile(name, "png");
}
inline std::string GetStreamingAssetsCAF(std::string_view name) {
    return GetStreamingAssetsFile(name, "caf");
}

std::string AppendPathComponent(std::string_view path, std::string_view component);
std::string AppendPathExtention(std::string_view path, std::string_view extension);
/// Each puts its scheme in front, unless the path already contains it.
std::string AppendWWWFilePrefix(std::string_view path);
std::string AppendWWWJARPrefix(std::string_view path);

/// Each gives the empty text when there is nothing to remove.
std::string RemoveLastPathComponent(std::string_view path);
std::string RemovePathExtention(std::string_view path);

/// The text as one double-quoted word of a shell command.
std::string ShellString(std::string_view text);

}  // namespace PathUtils
