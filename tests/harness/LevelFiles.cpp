/*
 * Lets a test swap or remove a level without touching the real data. The first call builds a
 * temporary mirror of links to the data folder; every call then changes one level, writes a
 * matching manifest and points Resources at the mirror. The mirror and its list are static, so
 * replacements add up from call to call.
 */
#include "harness/LevelFiles.h"

#include <fstream>
#include <map>

#include "app/Folders.h"
#include "engine/core/Checksum.h"
#include "engine/scene/Manifest.h"
#include "engine/scene/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

void FillWithLinks(const fs::path& mirror, const fs::path& original) {
    // A folder is visited before what it holds, so the twin folder exists when its links are made.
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
    // The game reaches only what the manifest lists, and holds each file to it: the mirror has a manifest of its own.
    static std::map<std::string, Manifest::Entry> listed;
    if (fs::is_empty(mirror.Path())) {
        FillWithLinks(mirror.Path(), Folders::Data());
        fs::remove(mirror.Path() / Manifest::Name);
        std::vector<Manifest::Entry> original =
            Manifest::Parse(AtomicFile::Read(Folders::Data() / Manifest::Name).value()).value();
        for (Manifest::Entry& entry : original) listed[entry.name] = std::move(entry);
    }

    const std::string name = "Resources/levels/" + id + ".txt";
    // Removes the link, not the file behind it. Without this the stream below would write through
    // the link into the real level.
    fs::remove(mirror.Path() / name);
    listed.erase(name);
    // Without a text the level stays both absent and unlisted.
    if (text) {
        std::ofstream(mirror.Path() / name) << *text;
        listed[name] = {Checksum(*text), text->size(), name};
    }
    std::vector<Manifest::Entry> entries;
    for (const auto& [file, entry] : listed) entries.push_back(entry);
    if (const std::error_code error = AtomicFile::Write(mirror.Path() / Manifest::Name, Manifest::Format(entries))) {
        throw std::system_error(error, "the mirror's manifest");
    }
    Resources::SetDataFolder(mirror.Path());
}
