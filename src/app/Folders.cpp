#include "app/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

/// Empty unless the variable holds an absolute path.
fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

}  // namespace

fs::path Folders::Data() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share/floefling";
    for (const fs::path& folder : {programFolder / "data", installed}) {
        if (fs::is_directory(folder / "Resources")) return folder;
    }
    throw std::runtime_error("The game's data is missing: it should be in " + installed.string());
}

fs::path Folders::DefaultUser() {
    if (const fs::path dataHome = FromEnvironment("XDG_DATA_HOME"); !dataHome.empty()) return dataHome / "floefling";
    if (const fs::path home = FromEnvironment("HOME"); !home.empty()) return home / ".local/share/floefling";
    throw std::runtime_error("There is no home folder to save in. Choose a folder with --user-dir.");
}
