#include "engine/scene/Resources.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/core/Checksum.h"
#include "engine/core/Text.h"
#include "engine/scene/FrameLoop.h"
#include "engine/storage/FileDescriptor.h"

namespace {

namespace fs = std::filesystem;

fs::path dataFolder;
/// Every file below Resources/, by its lower-case name. Only these can be opened, whatever a path says.
std::map<std::string, fs::path, std::less<>> files;
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;

/// What the asset build writes below Resources/, so that an install carries it: a first line with the checksum of the
/// rest, then for each file its checksum, its length and its path below the data folder.
constexpr std::string_view ManifestFile = "Resources/manifest";
constexpr std::string_view ManifestSignature = "floefling manifest";

/// The whole file, if it is a readable regular file: anything else could hang or never end.
std::optional<std::string> ReadRegularFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(stream.tellg()), '\0');
    if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

/// A file as the manifest lists it.
struct Listed {
    std::uint64_t sum = 0;
    std::uint64_t length = 0;
    std::string name;  ///< Below the data folder.
};

/// What is wrong with the file, if anything. It is read a block at a time: reading each file whole would raise the size
/// from which the heap maps its blocks, and the game would then hold over a megabyte more for the rest of its run.
std::optional<std::string_view> FaultOf(const Listed& listed) {
    const fs::path file = dataFolder / listed.name;
    // Without blocking, so that a pipe in the file's place cannot hang the start.
    const FileDescriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!input) return errno == ENOENT ? "missing" : "unreadable";
    struct stat facts {};
    if (fstat(input.Get(), &facts) != 0 || !S_ISREG(facts.st_mode)) return "missing";
    const auto length = static_cast<std::uint64_t>(facts.st_size);
    if (length != listed.length) return length < listed.length ? "cut off" : "damaged";

    RunningChecksum sum(length);
    std::array<char, 65536> block;
    std::uint64_t total = 0;
    for (std::size_t filled = 0;;) {
        const ssize_t count = read(input.Get(), block.data() + filled, block.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return "unreadable";
        filled += static_cast<std::size_t>(count);
        total += static_cast<std::uint64_t>(count);
        // Only the last block may end within a word.
        if (count > 0 && filled < block.size()) continue;
        sum.Add({block.data(), filled});
        if (count == 0) break;
        filled = 0;
    }
    // Changed while it was read.
    if (total != length) return total < length ? "cut off" : "damaged";
    return sum.Sum() == listed.sum ? std::nullopt : std::optional<std::string_view>("damaged");
}

}  // namespace

DamagedInstall::DamagedInstall(const fs::path& file, std::string_view fault)
    : std::runtime_error(fmt::format("The game's file {} is {}. Please reinstall the game.", file.string(), fault)) {}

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
    const fs::path root = folder / "Resources";
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, missing)) {
        const fs::path relative = entry.path().lexically_relative(root);
        if (entry.is_regular_file()) files[Lowered(relative.string())] = relative;
    }
}

fs::path Resources::StreamingAssetsFolder() {
    return dataFolder / "StreamingAssets";
}

void Resources::VerifyInstall() {
    const fs::path manifestFile = dataFolder / ManifestFile;
    const std::optional<std::string> manifest = ReadRegularFile(manifestFile);
    if (!manifest) throw DamagedInstall(manifestFile, "missing");
    const std::size_t firstLineEnd = manifest->find('\n');
    std::istringstream heading(manifest->substr(0, firstLineEnd));
    std::string signature;
    std::uint64_t sum = 0;
    if (firstLineEnd == std::string::npos || !std::getline(heading, signature, '\t') ||
        signature != ManifestSignature || !(heading >> std::hex >> sum) ||
        sum != Checksum(std::string_view(*manifest).substr(firstLineEnd + 1))) {
        throw DamagedInstall(manifestFile, "damaged");
    }

    std::vector<Listed> listed;
    std::istringstream lines(manifest->substr(firstLineEnd + 1));
    for (Listed entry; lines >> std::hex >> entry.sum >> std::dec >> entry.length && lines.ignore() &&
                       std::getline(lines, entry.name);) {
        listed.push_back(entry);
    }

    // Reading is most of it, and the disk keeps up with more than one reader.
    constexpr int Readers = 4;
    std::vector<std::optional<std::string_view>> faults(listed.size());
    std::atomic<std::size_t> next = 0;
    {
        std::vector<std::jthread> readers;
        for (int reader = 0; reader < Readers; ++reader) {
            readers.emplace_back([&] {
                for (std::size_t index; (index = next++) < listed.size();) faults[index] = FaultOf(listed[index]);
            });
        }
    }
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
            paths.push_back(file.string().substr(0, key.size() - extension.size()));
    }
    return paths;
}

std::optional<std::string> Resources::ReadBytes(std::string_view path, std::string_view extension) {
    const std::optional<fs::path> file = FindFile(path, extension);
    return file ? ReadRegularFile(*file) : std::nullopt;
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
