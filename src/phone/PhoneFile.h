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
    template <class Json>
    static void from_json(const Json& json, T& record) {
        ForEachField(record, [&](std::string_view name, auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_integral_v<Field> && !std::same_as<Field, bool>) {
                if (const auto found = json.find(name); json.is_object() && found != json.end() && !Fits<Field>(*found))
                    throw Json::out_of_range::create(406, fmt::format("{} out of range", name), &json);
            }
            field = json.value(std::string(name), field);
        });
    }

private:
    /// A float is cast to the integer, which is undefined beyond the integer's range.
    template <class Integer, class Json>
    static bool Fits(const Json& number) {
        if (number.is_number_unsigned()) return std::in_range<Integer>(number.template get<std::uint64_t>());
        if (number.is_number_integer()) return std::in_range<Integer>(number.template get<std::int64_t>());
        if (!number.is_number_float()) return true;  // Any other kind is refused by the library itself.
        const double value = number.template get<double>();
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

/// What one of the files may hold: its bytes, and its values of every kind with each key counted too, so that neither
/// the time nor the memory that reading it takes can grow far beyond what the game could have written.
struct Limits {
    std::size_t bytes = 0;
    std::size_t elements = 0;
};

/// Counts the values of a text, each key too, and stops at the first beyond the limit or nested too deep.
class Census final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Census(std::size_t initialMost) : most(initialMost) {}

    bool IsOvergrown() const { return isOvergrown; }

    bool null() override { return Count(); }
    bool boolean(bool) override { return Count(); }
    bool number_integer(number_integer_t) override { return Count(); }
    bool number_unsigned(number_unsigned_t) override { return Count(); }
    bool number_float(number_float_t, const string_t&) override { return Count(); }
    bool string(string_t&) override { return Count(); }
    bool binary(binary_t&) override { return Count(); }
    bool key(string_t&) override { return Count(); }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Count() {
        isOvergrown = ++count > most || depth > JsonNesting::Limit;
        return !isOvergrown;
    }
    bool Open() {
        ++depth;
        return Count();
    }
    bool Close() {
        --depth;
        return true;
    }

    std::size_t most;
    std::size_t count = 0;
    int depth = 0;
    bool isOvergrown = false;
};

/// The file of that name in the user folder, as it was last loaded: one that could not be read is not written.
inline KeptFile& FileOf(std::string_view name, const Limits& limits) {
    static std::map<std::string, KeptFile, std::less<>> files;
    const Folder& folder = Application::UserFiles();
    const std::string fileName = fmt::format("phone-{}.json", name);
    KeptFile& file = files[fileName];
    if (file.Name() != fileName || file.In().Descriptor() != folder.Descriptor() || file.In().Path() != folder.Path()) {
        file = KeptFile(folder, fileName, true, limits.bytes);
    }
    return file;
}

/// Empty if there is no such file, nor a previous copy. One that is damaged, or holds more than its limits, is set
/// aside rather than overwritten.
template <class T>
T Load(std::string_view name, const Limits& limits) {
    if (Application::UserFolder().empty()) return {};
    KeptFile& file = FileOf(name, limits);
    T value{};
    bool isOvergrown = false;
    file.Load([&](std::string_view text) {
        // Counted before it is built, which the parser's own filter would do in a time that grows with the square of
        // the values in a list.
        Census census(limits.elements);
        const bool isWithin = nlohmann::json::sax_parse(text, &census);
        isOvergrown |= census.IsOvergrown();
        if (!isWithin) return false;
        try {
            // Objects are sorted maps, which take each key in a time that grows with its logarithm alone.
            value = nlohmann::json::parse(text).get<T>();
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    });
    if (isOvergrown) {
        Door::Tell(
            fmt::format("{} holds more than the game ever writes in it (at most {} values, nested {} deep), so "
                        "it is set aside and its previous copy used, if there is one.",
                        file.In().PathOf(file.Name()), limits.elements, JsonNesting::Limit));
    }
    file.Forget();
    return value;
}

/// A failure is logged. Without a user folder nothing is kept, which is no failure.
bool Save(std::string_view name, const Limits& limits, const auto& value) {
    if (Application::UserFolder().empty()) return true;
    KeptFile& file = FileOf(name, limits);
    const std::error_code error = file.Save(ToJson(value));
    if (error) {
        Log::Error("Cannot write {}: {}{}", file.In().PathOf(file.Name()), error.message(),
                   file.Refusal().empty() ? "" : fmt::format(" ({})", file.Refusal()));
    }
    return !error;
}

}  // namespace PhoneFile
