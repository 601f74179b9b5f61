#include "app/Folders.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/auxv.h>

namespace fs = std::filesystem;

namespace {

/// Empty unless the variable holds an absolute path.
fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

/// The program's own file. The system's link to it is missing where /proc is (in some containers and sandboxes); the
/// name that the program was started by serves then, found from the folder that it was started in, which the game
/// has not left yet.
fs::path Program() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) return program;
    const char* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    if (!started) throw std::runtime_error("The game cannot tell where it is installed: mount /proc");
    program = fs::weakly_canonical(fs::absolute(started, error), error);
    if (error)
        throw std::runtime_error(fmt::format("The game cannot find itself at {} ({})", started, error.message()));
    return program;
}

}  // namespace

fs::path Folders::Data() {
    const fs::path programFolder = Program().parent_path();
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
