/*
 * Owns one folder with a name of its own; copying is deleted, as two owners would both remove it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder final {
public:
    explicit TemporaryFolder(const std::filesystem::path& in = std::filesystem::temp_directory_path()) {
        std::string name = in / "floefling-XXXXXX";
        // mkdtemp fills in the X's in place, so the name is final only after this call.
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
        path = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
