#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/storage/AtomicFile.h"

/// Lets any RECORD be JSON. A missing key leaves its field alone.
template <Described T>
struct nlohmann::adl_serializer<T> {
    static void to_json(nlohmann::ordered_json& json, const T& record) {
        ForEachField(record, [&](std::string_view name, const auto& field) { json[std::string(name)] = field; });
    }
    static void from_json(const nlohmann::ordered_json& json, T& record) {
        ForEachField(record, [&](std::string_view name, auto& field) { field = json.value(std::string(name), field); });
    }
};

/// What the phone keeps for itself, in the user folder but apart from the game's save, so that it outlasts a wipe of
/// that. For .cpp files only: the JSON library is slow to compile.
namespace PhoneFile {

std::string ToJson(const auto& value) {
    return nlohmann::ordered_json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

inline std::filesystem::path PathOf(std::string_view name) {
    return Application::UserFolder() / fmt::format("phone-{}.json", name);
}

/// Moves a file that cannot be used out of the way, under a name that no earlier one has taken, and says why.
inline void SetAside(const std::filesystem::path& file, std::string_view problem) {
    std::error_code error;
    std::filesystem::path aside = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error("{} {}, and cannot be set aside: {}", file.string(), problem, error.message());
    } else {
        Log::Warning("{} {}, and has been set aside as {}", file.string(), problem, aside.filename().string());
    }
}

/// Empty if there is no such file. One that is damaged or cannot be read is set aside rather than overwritten.
template <class T>
T Load(std::string_view name) {
    if (Application::UserFolder().empty()) return {};
    const std::filesystem::path file = PathOf(name);
    std::error_code error;
    const std::optional<std::string> text = AtomicFile::Read(file, error);
    if (!text) {
        if (!AtomicFile::IsMissing(error)) SetAside(file, fmt::format("cannot be read ({})", error.message()));
        return {};
    }
    try {
        return nlohmann::ordered_json::parse(JsonNesting::WithinLimit(*text)).get<T>();
    } catch (const nlohmann::json::exception&) {
        SetAside(file, "is damaged");
    }
    return {};
}

/// A failure is logged. Without a user folder nothing is kept, which is no failure.
bool Save(std::string_view name, const auto& value) {
    if (Application::UserFolder().empty()) return true;
    const std::error_code error = AtomicFile::Write(PathOf(name), ToJson(value));
    if (error) Log::Error("Cannot write {}: {}", PathOf(name).string(), error.message());
    return !error;
}

}  // namespace PhoneFile
