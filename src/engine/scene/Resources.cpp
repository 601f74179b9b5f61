#include "engine/scene/Resources.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <exception>
#include <limits>
#include <mutex>
#include <span>
#include <thread>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/core/Checksum.h"
#include "engine/core/Text.h"
#include "engine/core/Threads.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Manifest.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileDescriptor.h"

namespace {

namespace fs = std::filesystem;

fs::path dataFolder;
/// Every file below Resources/, by its lower-case name: its name there. Only these can be opened, whatever a path says.
/// Names rather than paths, since a path holds each of its parts as a path of its own, and the game keeps these for
/// the whole of its run.
std::map<std::string, std::string, std::less<>> files;
/// What the manifest says of each file, sorted by name below the data folder; empty for a tree without a manifest, as
/// tests and tools make.
std::vector<Manifest::Entry> listed;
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

/// Reads to the end of the file, or until `into` is full: how many bytes it holds, or nothing, with errno set.
std::optional<std::size_t> ReadInto(int input, std::span<char> into) {
    std::size_t total = 0;
    while (total < into.size()) {
        const ssize_t count = read(input, into.data() + total, into.size() - total);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        total += static_cast<std::size_t>(count);
    }
    return total;
}

/// Checks a listed file a block at a time, without holding it: reading each file whole to check it would raise the
/// size from which the heap maps its blocks, and the game would then hold over a megabyte more for the rest of its run.
/// The block lies on the stacks of the threads that check the install, which end; never inlined, so that the main
/// thread's stack, which keeps whatever it once used, never holds it.
[[gnu::noinline]] std::optional<Fault> CheckListed(int input, const Manifest::Entry& entry) {
    RunningChecksum sum(entry.length);
    std::array<char, 65536> block;
    std::uint64_t total = 0;
    for (;;) {
        const std::optional<std::size_t> filled = ReadInto(input, block);
        if (!filled) return SystemFault();
        total += *filled;
        // Changed while it was read.
        if (total > entry.length) return Fault{"damaged"};
        // Every block but the last is full, so only the last ends within a word.
        sum.Add({block.data(), *filled});
        if (*filled < block.size()) break;
    }
    if (total != entry.length) return Fault{"cut off"};
    if (sum.Sum() != entry.sum) return Fault{"damaged"};
    return std::nullopt;
}

/// Reads a file as the manifest lists it, and keeps its bytes if `kept` is given. What is wrong with it, if anything.
std::optional<Fault> ReadListed(const Manifest::Entry& entry, std::string* kept) {
    auto opened = OpenShipped(entry.name);
    if (const Fault* fault = std::get_if<Fault>(&opened)) return *fault;
    const FileDescriptor input = std::move(std::get<FileDescriptor>(opened));
    struct stat facts {};
    if (fstat(input.Get(), &facts) != 0) return SystemFault();
    if (!S_ISREG(facts.st_mode)) return Fault{"missing"};
    const auto length = static_cast<std::uint64_t>(facts.st_size);
    if (length != entry.length) return Fault{length < entry.length ? "cut off" : "damaged"};
    if (!kept) return CheckListed(input.Get(), entry);

    // Straight into what is kept, with a byte more to see a file that has grown since.
    kept->resize(length + 1);
    const std::optional<std::size_t> total = ReadInto(input.Get(), *kept);
    if (!total) return SystemFault();
    if (*total != length) return Fault{*total < length ? "cut off" : "damaged"};
    kept->resize(length);
    if (Checksum(*kept) != entry.sum) return Fault{"damaged"};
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
    const auto length = static_cast<std::size_t>(facts.st_size);
    if (length > limit) return Fault{"damaged"};
    // Straight into the string, with a byte more to see a file that has grown since, which is read on to the limit.
    std::string bytes(length + 1, '\0');
    for (std::size_t total = 0;;) {
        const std::optional<std::size_t> count = ReadInto(input.Get(), std::span(bytes).subspan(total));
        if (!count) return SystemFault();
        total += *count;
        if (total > limit) return Fault{"damaged"};
        if (total < bytes.size()) {
            bytes.resize(total);
            return bytes;
        }
        bytes.resize(std::min(bytes.size() * 2, limit) + 1);
    }
}

/// The name below the data folder of a path that leads into it.
std::optional<std::string> NameOf(const fs::path& file) {
    const std::string name = file.lexically_normal().lexically_relative(dataFolder.lexically_normal()).string();
    if (!Manifest::IsInside(name)) return std::nullopt;
    return name;
}

const Manifest::Entry* Listed(std::string_view name) {
    const auto found = std::ranges::lower_bound(listed, name, {}, &Manifest::Entry::name);
    return found != listed.end() && found->name == name ? &*found : nullptr;
}

std::optional<std::string> Read(const std::string& name, std::optional<Fault>& fault) {
    if (listed.empty()) {
        auto read = ReadUnlisted(name, std::numeric_limits<std::size_t>::max());
        if (std::string* bytes = std::get_if<std::string>(&read)) return std::move(*bytes);
        fault = std::get<Fault>(read);
        return std::nullopt;
    }
    const Manifest::Entry* entry = Listed(name);
    if (!entry) {
        fault = Fault{"missing"};
        return std::nullopt;
    }
    std::string bytes;
    fault = ReadListed(*entry, &bytes);
    return fault ? std::nullopt : std::optional(std::move(bytes));
}

/// Lists the files from the manifest, or from the folder when there is none.
void ReadManifest() {
    files.clear();
    listed.clear();
    manifestFault.reset();
    auto manifest = ReadUnlisted(Manifest::Name, Manifest::MaxSize);
    if (const std::string* text = std::get_if<std::string>(&manifest)) {
        if (std::optional<std::vector<Manifest::Entry>> entries = Manifest::Parse(*text)) {
            listed = std::move(*entries);
            // Of a name listed twice, the last line holds.
            std::ranges::reverse(listed);
            std::ranges::stable_sort(listed, {}, &Manifest::Entry::name);
            const auto isSame = [](const Manifest::Entry& a, const Manifest::Entry& b) { return a.name == b.name; };
            listed.erase(std::unique(listed.begin(), listed.end(), isSame), listed.end());
            listed.shrink_to_fit();
            for (const Manifest::Entry& entry : listed) {
                constexpr std::string_view Folder = "Resources/";
                if (entry.name.starts_with(Folder)) {
                    std::string relative = entry.name.substr(Folder.size());
                    files[Lowered(relative)] = std::move(relative);
                }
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
        if (entry->is_regular_file(error)) files[Lowered(relative.string())] = relative.string();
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
    } catch (const std::bad_alloc&) {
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

    // Reading is most of it, and the disk keeps up with more than one reader.
    constexpr int Readers = 4;
    std::vector<std::optional<Fault>> faults(listed.size());
    std::atomic<std::size_t> next = 0;
    // What a reader threw, memory running out most likely: thrown again here, where the start can tell the player,
    // since an exception that leaves a thread ends the game without a word.
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto read = [&] {
        try {
            for (std::size_t index; (index = next++) < listed.size();) {
                faults[index] = ReadListed(listed[index], nullptr);
            }
        } catch (...) {
            const std::scoped_lock lock(failureLock);
            if (!failure) failure = std::current_exception();
            next = listed.size();
        }
    };
    {
        std::vector<std::jthread> readers;
        for (int reader = 1; reader < Readers; ++reader) {
            if (auto thread = Threads::Start("checking the installation", read)) readers.push_back(std::move(*thread));
        }
        // This one is a reader too, and reads all if no thread can be had.
        read();
    }
    if (failure) std::rethrow_exception(failure);
    for (std::size_t index = 0; index < listed.size(); ++index) {
        if (faults[index]) throw DamagedInstall(dataFolder / listed[index].name, *faults[index]);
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
            paths.push_back(file.substr(0, key.size() - extension.size()));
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
