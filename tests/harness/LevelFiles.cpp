#include "harness/LevelFiles.h"

#include <fstream>

#include "app/Folders.h"
#include "engine/scene/Resources.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

void FillWithLinks(const fs::path& mirror, const fs::path& original) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(original)) {
        const fs::path twin = mirror / entry.path().lexically_relative(original);
        if (entry.is_directory()) {
            fs::create_directory(twin);
        } else {
            fs::create_symlink(entry.path(), twin);
        }
    }
}

}  // namespace

void LevelFiles::Replace(const std::string& id, const std::optional<std::string>& text) {
    static const TemporaryFolder mirror;
    const bool isFirst = fs::is_empty(mirror.Path());
    if (isFirst) FillWithLinks(mirror.Path(), Folders::Data());

    const fs::path file = mirror.Path() / "Resources/levels" / (id + ".txt");
    const bool didExist = fs::remove(file);
    if (text) std::ofstream(file) << *text;
    // Listing the folder anew is slow, and the level fuzzer comes here for every input.
    if (isFirst || didExist != text.has_value()) Resources::SetDataFolder(mirror.Path());
}
