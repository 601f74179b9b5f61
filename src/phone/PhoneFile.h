#pragma once

#include <limits>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/storage/Door.h"

/// Lets any RECORD be JSON. A missing key leaves its field alone; a number that its field cannot hold is damage.
template <Described T>
struct nlohmann::adl_serializer<T> {
    static void to_json(nlohmann::ordered_json& json, const T& record) {
        ForEachField(record, [&](std::string_view name, const auto& field) { json[std::string(name)] = field; });
    }
    static void from_json(const nlohmann::ordered_json& json, T& record) {
        ForEachField(record, [&](std::string_view name, auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_integral_v<Field> && !std::same_as<Field, bool>) {
                if (const auto found = json.find(name); json.is_object() && found != json.end() && !Fits<Field>(*found))
                    throw nlohmann::ordered_json::out_of_range::create(406, fmt::format("{} out of range", name),
                                                                       &json);
            }
            field = json.value(std::string(name), field);
        });
    }

private:
    /// A float is cast to the integer, which is undefined beyond the integer's range.
    template <class Integer>
    static bool Fits(const nlohmann::ordered_json& number) {
        if (number.is_number_unsigned()) return std::in_range<Integer>(number.get<std::uint64_t>());
        if (number.is_number_integer()) return std::in_range<Integer>(number.get<std::int64_t>());
        if (!number.is_number_float()) return true;  // Any other kind is refused by the library itself.
        const double value = number.get<double>();
        // Both bounds are exact in a double: the least integer is 0 or a power of two, as is one more than the
        // greatest.
        constexpr double least = static_cast<double>(std::numeric_limits<Integer>::min());
        constexpr Integer half = std::numeric_limits<Integer>::max() / 2 + 1;
        constexpr double beyond = static_cast<double>(half) * 2;
        return value >= least && value < beyond;
    }
};

/// What the phone keeps for itself, in the user folder but apart from the game's save, so that it outlasts a wipe of
/// that. Each file has a previous copy, as the save does (see KeptFile). For .cpp files only: the JSON library is slow
/// to compile.
namespace PhoneFile {

std::string ToJson(const auto& value) {
    return nlohmann::ordered_json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The file of that name in the user folder, as it was last loaded: one that could not be read is not written.
inline KeptFile& FileOf(std::string_view name) {
    static std::map<std::string, KeptFile, std::less<>> files;
    const Folder& folder = Application::UserFiles();
    const std::string fileName = fmt::format("phone-{}.json", name);
    KeptFile& file = files[fileName];
    if (file.Name() != fileName || file.In().Descriptor() != folder.Descriptor() || file.In().Path() != folder.Path()) {
        file = KeptFile(folder, fileName);
    }
    return file;
}

/// Empty if there is no such file, nor a previous copy. One that is damaged is set aside rather than overwritten.
template <class T>
T Load(std::string_view name) {
    if (Application::UserFolder().empty()) return {};
    KeptFile& file = FileOf(name);
    T value{};
    file.Load([&](std::string_view text) {
        try {
            value = nlohmann::ordered_json::parse(JsonNesting::WithinLimit(text)).get<T>();
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    });
    file.Forget();
    return value;
}

/// A failure is logged. Without a user folder nothing is kept, which is no failure.
bool Save(std::string_view name, const auto& value) {
    if (Application::UserFolder().empty()) return true;
    KeptFile& file = FileOf(name);
    const std::error_code error = file.Save(ToJson(value));
    if (error) {
        Log::Error("Cannot write {}: {}{}", file.In().PathOf(file.Name()), error.message(),
                   file.Refusal().empty() ? "" : fmt::format(" ({})", file.Refusal()));
    }
    return !error;
}

}  // namespace PhoneFile
