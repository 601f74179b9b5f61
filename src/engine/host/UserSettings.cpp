#include "engine/host/UserSettings.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace {

template <class T>
T Get(const StoredValues& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

std::string UserSettings::GetString(std::string_view key, std::string_view fallback) {
    return Get(values, key, std::string(fallback));
}

int UserSettings::GetInt(std::string_view key, int fallback) {
    return Get(values, key, fallback);
}

void UserSettings::Set(std::string_view key, StoredValue value) {
    values.insert_or_assign(std::string(key), std::move(value));
}

void UserSettings::Load(const std::filesystem::path& file) {
    std::error_code error;
    const std::optional<std::string> text = AtomicFile::Read(file, error);
    const std::optional<StoredValues> loaded = ParseStoredValues(text.value_or("{}"));
    if (!text && !AtomicFile::IsMissing(error)) {
        Log::Warning("{} is ignored: it cannot be read ({})", file.string(), error.message());
    } else if (!loaded) {
        Log::Warning("{} is ignored: it is not one flat JSON object of strings and numbers", file.string());
    }
    values = loaded.value_or(StoredValues());
}
