/*
 * Reads, writes and lists files for the other bakers, turning read and write failures into errors
 * that name the file.
 */
#include "Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

DataError ContentError(const fs::path& file, int line, std::string_view message) {
    return {{file.native(), line}, message};
}

std::string Files::Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file, 1, "cannot read the file");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void Files::Write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing inside the test brings out errors of buffered bytes, which the stream's destructor
    // would swallow.
    if (!(stream << bytes).flush()) throw ContentError(file, 1, "cannot write the file");
}

std::vector<fs::path> Files::Below(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps steps, atlas contents and manifest in
    // the same order on every run.
    std::ranges::sort(files);
    return files;
}
