#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <typeindex>

#include "engine/core/Callback.h"
#include "engine/core/Node.h"

/// What is wrong with a shipped file: missing, cut off or damaged, or what the system said when it was opened or read.
struct Fault {
    std::string_view what;
    std::error_code error{};

    /// For the player: what is wrong, and what mends it.
    std::string Sentence(const std::filesystem::path& file) const;
};

/// A file of the game's own that is missing or damaged, which only reinstalling the game mends, or that the system
/// would not let the game read. The message is for the player, and names the file.
class DamagedInstall final : public std::runtime_error {
public:
    DamagedInstall(const std::filesystem::path& file, std::string_view fault);
    DamagedInstall(const std::filesystem::path& file, const Fault& fault);
};

/// Calls the object's OnLoaded, and blames `origin` for what that throws.
void FinishLoading(Object& object, Origin origin);

/// The content that the asset build has baked. A path is the file's place under data/ without its extension, in any
/// case.
///
/// A resource is any class held by shared_ptr that either has `static std::shared_ptr<T> Open(const std::string& path)`
/// or is a registered Object, read from YAML through its field table. Its `static constexpr std::string_view Folder`,
/// if it has one, goes before the names that data and Named use.
class Resources {
public:
    /// The folder that holds Resources/ and StreamingAssets/.
    static void SetDataFolder(const std::filesystem::path& folder);
    static std::filesystem::path StreamingAssetsFolder();
    /// Holds each file that the asset build listed in its manifest to the length and the checksum written there, so
    /// that no damage shows up later as a crash or a hang. Throws DamagedInstall for the first that differs.
    static void VerifyInstall();

    /// The extension includes its dot.
    static std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension);
    /// The paths of all such files below the folder, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = ".node");
    /// Held to the manifest as it is read. Throws DamagedInstall for a file that has changed since the start.
    static std::optional<std::string> ReadBytes(std::string_view path, std::string_view extension);
    /// Any file by its path: one in the data folder as ReadBytes reads it, and one elsewhere as it is. Throws nothing,
    /// for other threads: `why` is told what went wrong.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string* why = nullptr);
    /// A .txt or .csv file.
    static std::optional<std::string> ReadText(std::string_view path);
    /// A YAML file, as baked. Throws DamagedInstall for one that is cut off or damaged.
    static std::optional<Node> ReadNode(std::string_view path);

    /// Shared with all who ask for the same path. Null when there is no such file; throws DataError for a bad one.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(
            LoadCached(typeid(T), path, [](const std::string& file) -> std::shared_ptr<void> {
                if constexpr (requires { T::Open(file); }) {
                    return T::Open(file);
                } else {
                    const std::optional<Node> node = ReadNode(file);
                    return node ? FromNode<T>(*node) : nullptr;
                }
            }));
    }
    template <class T>
    static std::shared_ptr<T> Named(std::string_view name) {
        if constexpr (requires { T::Folder; }) return Load<T>(fmt::format("{}/{}", T::Folder, name));
        return Load<T>(name);
    }
    /// Answers at the start of the next frame.
    template <class T>
    static void LoadAsync(std::string path, Callback<std::shared_ptr<T>> onLoaded) {
        Defer([path = std::move(path), onLoaded = std::move(onLoaded)] { onLoaded(Load<T>(path)); });
    }
    template <std::derived_from<Object> T>
    static std::shared_ptr<T> FromNode(const Node& node) {
        auto resource = std::make_shared<T>();
        ReadInto(*resource, node);
        return resource;
    }
    static void ReadInto(Object& object, const Node& node);

    /// Takes the caller's hold on a resource, and lets go of it too unless somebody else holds it.
    static void Unload(std::shared_ptr<void> resource);
    /// Lets go of every resource that nobody else holds.
    static void UnloadUnused();

private:
    using Opener = std::shared_ptr<void> (*)(const std::string& path);

    static std::shared_ptr<void> LoadCached(std::type_index type, std::string_view path, Opener open);
    static void Defer(Callback<> load);
};
