#include "engine/scene/Resources.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <limits>
#include <thread>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/core/Checksum.h"
#include "engine/core/Text.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Manifest.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileDescriptor.h"

namespace {

namespace fs = std::filesystem;

fs::path dataFolder;
/// Every file below Resources/, by its lower-case name. Only these can be opened, whatever a path says.
std::map<std::string, fs::path, std::less<>> files;
/// What the manifest says of each file, by its name below the data folder; empty for a tree without a manifest, as
/// tests and tools make.
std::map<std::string, Manifest::Entry, std::less<>> listed;
/// Why the manifest could not be used, if it was there.
std::optional<Fault> manifestFault;
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;

Fault SystemFault() {
    return {"", {errno, std::generic_category()}};
}

/// Opened without blocking, so that a pipe in the file's place cannot hang the start.
std::variant<FileDescriptor, Fault> OpenShipped(std::string_view name) {
    // By its path: a folder held open would take one more of the few descriptors that a tight limit leaves. The names
    // of the manifest stay inside the folder.
    FileDescriptor input(open((dataFolder / name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!input) return errno == ENOENT || errno == ENOTDIR ? Fault{"missing"} : SystemFault();
    return input;
}

/// Reads a file as the manifest lists it, a block at a time, and keeps its bytes if `kept` is given. What is wrong with
/// it, if anything. Reading each file whole to check it would raise the size from which the heap maps its blocks, and
/// the game would then hold over a megabyte more for the rest of its run.
std::optional<Fault> ReadListed(const Manifest::Entry& entry, std::string* kept) {
    auto opened = OpenShipped(entry.name);
    if (const Fault* fault = std::get_if<Fault>(&opened)) return *fault;
    const FileDescriptor input = std::move(std::get<FileDescriptor>(opened));
    struct stat facts {};
    if (fstat(input.Get(), &facts) != 0) return SystemFault();
    if (!S_ISREG(facts.st_mode)) return Fault{"missing"};
    const auto length = static_cast<std::uint64_t>(facts.st_size);
    if (length != entry.length) return Fault{length < entry.length ? "cut off" : "damaged"};
    if (kept) kept->reserve(length);

    RunningChecksum sum(length);
    std::array<char, 65536> block;
    std::uint64_t total = 0;
    for (std::size_t filled = 0;;) {
        const ssize_t count = read(input.Get(), block.data() + filled, block.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return SystemFault();
        filled += static_cast<std::size_t>(count);
        total += static_cast<std::uint64_t>(count);
        // Changed while it was read.
        if (total > length) return Fault{"damaged"};
        // Only the last block may end within a word.
        if (count > 0 && filled < block.size()) continue;
        sum.Add({block.data(), filled});
        if (kept) kept->append(block.data(), filled);
        if (count == 0) break;
        filled = 0;
    }
    if (total != length) return Fault{"cut off"};
    if (sum.Sum() != entry.sum) return Fault{"damaged"};
    return std::nullopt;
}

/// A file of a tree without a manifest, or the manifest itself: whole, if it is a regular file of at most `limit`
/// bytes, which is checked before anything is read.
std::variant<std::string, Fault> ReadUnlisted(std::string_view name, std::size_t limit) {
    auto opened = OpenShipped(name);
    if (const Fault* fault = std::get_if<Fault>(&opened)) return *fault;
    const FileDescriptor input = std::move(std::get<FileDescriptor>(opened));
    struct stat facts {};
    if (fstat(input.Get(), &facts) != 0) return SystemFault();
    if (!S_ISREG(facts.st_mode)) return Fault{"missing"};
    if (static_cast<std::size_t>(facts.st_size) > limit) return Fault{"damaged"};
    std::string bytes;
    std::array<char, 65536> block;
    for (;;) {
        const ssize_t count = read(input.Get(), block.data(), block.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return SystemFault();
        if (count == 0) return bytes;
        bytes.append(block.data(), static_cast<std::size_t>(count));
        if (bytes.size() > limit) return Fault{"damaged"};
    }
}

/// The name below the data folder of a path that leads into it.
std::optional<std::string> NameOf(const fs::path& file) {
    const std::string name = file.lexically_normal().lexically_relative(dataFolder.lexically_normal()).string();
    if (!Manifest::IsInside(name)) return std::nullopt;
    return name;
}

std::optional<std::string> Read(const std::string& name, std::optional<Fault>& fault) {
    if (listed.empty()) {
        auto read = ReadUnlisted(name, std::numeric_limits<std::size_t>::max());
        if (std::string* bytes = std::get_if<std::string>(&read)) return std::move(*bytes);
        fault = std::get<Fault>(read);
        return std::nullopt;
    }
    const auto entry = listed.find(name);
    if (entry == listed.end()) {
        fault = Fault{"missing"};
        return std::nullopt;
    }
    std::string bytes;
    fault = ReadListed(entry->second, &bytes);
    return fault ? std::nullopt : std::optional(std::move(bytes));
}

/// Lists the files from the manifest, or from the folder when there is none.
void ReadManifest() {
    files.clear();
    listed.clear();
    manifestFault.reset();
    auto manifest = ReadUnlisted(Manifest::Name, Manifest::MaxSize);
    if (const std::string* text = std::get_if<std::string>(&manifest)) {
        if (const std::optional<std::vector<Manifest::Entry>> entries = Manifest::Parse(*text)) {
            for (const Manifest::Entry& entry : *entries) {
                const std::string_view name = entry.name;
                if (name.starts_with("Resources/")) {
                    const fs::path relative = name.substr(std::string_view("Resources/").size());
                    files[Lowered(relative.string())] = relative;
                }
                listed.insert_or_assign(entry.name, entry);
            }
            return;
        }
        manifestFault = Fault{"damaged"};
        return;
    }
    manifestFault = std::get<Fault>(manifest);
    if (manifestFault->error || manifestFault->what != "missing") return;
    // A tree that the asset build did not make, as tests and tools use: whatever is there.
    const fs::path root = dataFolder / "Resources";
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path relative = entry->path().lexically_relative(root);
        if (entry->is_regular_file(error)) files[Lowered(relative.string())] = relative;
    }
}

}  // namespace

std::string Fault::Sentence(const fs::path& file) const {
    if (!error) return fmt::format("The game's file {} is {}. Please reinstall the game.", file.string(), what);
    if (error == std::errc::too_many_files_open || error == std::errc::too_many_files_open_in_system) {
        return fmt::format(
            "The game cannot open its file {}: too many files are open ({}). Close some programs, or "
            "raise the limit on open files (ulimit -n), and start the game again.",
            file.string(), error.message());
    }
    if (error == std::errc::too_many_symbolic_link_levels) {
        return fmt::format("The game's file {} is a loop of symbolic links ({}). Please reinstall the game.",
                           file.string(), error.message());
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return fmt::format("The game's file {} may not be read ({}). Mend its owner and mode, or reinstall the game.",
                           file.string(), error.message());
    }
    return fmt::format(
        "The game's file {} cannot be read ({}): the disk may be failing. Check it, or reinstall the "
        "game.",
        file.string(), error.message());
}

DamagedInstall::DamagedInstall(const fs::path& file, std::string_view fault) : DamagedInstall(file, Fault{fault}) {}

DamagedInstall::DamagedInstall(const fs::path& file, const Fault& fault) : std::runtime_error(fault.Sentence(file)) {}

void FinishLoading(Object& object, Origin origin) {
    try {
        object.OnLoaded();
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& error) {
        throw DataError(origin, error.what());
    }
}

void Resources::SetDataFolder(const fs::path& folder) {
    dataFolder = folder;
    files.clear();
    listed.clear();
    manifestFault.reset();
    ReadManifest();
}

fs::path Resources::StreamingAssetsFolder() {
    return dataFolder / "StreamingAssets";
}

void Resources::VerifyInstall() {
    // As it is now, whatever it was when the folder was set.
    ReadManifest();
    const fs::path manifestFile = dataFolder / Manifest::Name;
    if (manifestFault) throw DamagedInstall(manifestFile, *manifestFault);
    if (listed.empty()) throw DamagedInstall(manifestFile, "damaged");

    std::vector<const Manifest::Entry*> entries;
    for (const auto& [name, entry] : listed) entries.push_back(&entry);
    // Reading is most of it, and the disk keeps up with more than one reader.
    constexpr int Readers = 4;
    std::vector<std::optional<Fault>> faults(entries.size());
    std::atomic<std::size_t> next = 0;
    {
        std::vector<std::jthread> readers;
        for (int reader = 0; reader < Readers; ++reader) {
            readers.emplace_back([&] {
                for (std::size_t index; (index = next++) < entries.size();) {
                    faults[index] = ReadListed(*entries[index], nullptr);
                }
            });
        }
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (faults[index]) throw DamagedInstall(dataFolder / entries[index]->name, *faults[index]);
    }
}

std::optional<fs::path> Resources::FindFile(std::string_view path, std::string_view extension) {
    const auto found = files.find(Lowered(path).append(extension));
    return found == files.end() ? std::nullopt : std::optional(dataFolder / "Resources" / found->second);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    const std::string prefix = folder.empty() ? "" : Lowered(folder) + "/";
    std::vector<std::string> paths;
    for (const auto& [key, file] : files) {
        if (key.starts_with(prefix) && key.ends_with(extension))
            paths.push_back(file.string().substr(0, key.size() - extension.size()));
    }
    return paths;
}

std::optional<std::string> Resources::ReadFile(const fs::path& file, std::string* why) {
    const std::optional<std::string> name = NameOf(file);
    if (!name) {
        std::error_code error;
        std::optional<std::string> bytes = AtomicFile::Read(file, error);
        if (!bytes && why) *why = error.message();
        return bytes;
    }
    std::optional<Fault> fault;
    std::optional<std::string> bytes = Read(*name, fault);
    if (fault && why) *why = fault->Sentence(file);
    return bytes;
}

std::optional<std::string> Resources::ReadBytes(std::string_view path, std::string_view extension) {
    const std::optional<fs::path> file = FindFile(path, extension);
    if (!file) return std::nullopt;
    std::optional<Fault> fault;
    std::optional<std::string> bytes = Read(*NameOf(*file), fault);
    // It was whole when the game started.
    if (fault) throw DamagedInstall(*file, *fault);
    return bytes;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    return ReadBytes(path, FindFile(path, ".txt") ? ".txt" : ".csv");
}

std::optional<Node> Resources::ReadNode(std::string_view path) {
    const std::optional<std::string> bytes = ReadBytes(path, ".node");
    if (!bytes) return std::nullopt;
    try {
        return Node::Unpack(*bytes);
    } catch (const std::runtime_error&) {
        throw DamagedInstall(*FindFile(path, ".node"), "damaged");
    }
}

void Resources::ReadInto(Object& object, const Node& node) {
    Type::Of(object).Read(node, object, nullptr);
    FinishLoading(object, node.origin);
}

void Resources::Unload(std::shared_ptr<void> resource) {
    const auto found = std::ranges::find(cache, resource, [](const auto& entry) { return entry.second; });
    resource.reset();
    if (found != cache.end() && found->second.use_count() == 1) cache.erase(found);
}

void Resources::UnloadUnused() {
    // A resource that goes may have been the last holder of another.
    while (std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) continue;
}

std::shared_ptr<void> Resources::LoadCached(std::type_index type, std::string_view path, Opener open) {
    const std::pair key(type, Lowered(path));
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    std::shared_ptr<void> resource = open(std::string(path));
    if (resource) cache[key] = resource;
    return resource;
}

void Resources::Defer(Callback<> load) {
    const auto once = std::make_shared<Object>();
    FrameLoop::OnFrameStart.Add(once.get(), [once, load = std::move(load)] {
        FrameLoop::OnFrameStart.RemoveAll(once.get());
        load();
    });
}
