#pragma once

#include <string>

#include "engine/core/Math.h"
#include "frame/data/CustomPlayerPrefs.h"

/// One value of the player's saved state: an int, float, bool, string, date or enumeration under its key.
///
///     static inline const Stored<int> coins{"coins"};
///     Stored<bool> IsBought() const { return {"bought_" + id}; }
///
/// It holds no copy of the value, so it is never out of date, and like a pointer it can be written through when const.
template <class T>
class Stored final {
public:
    Stored(std::string key, T fallback = {}) : key(std::move(key)), fallback(std::move(fallback)) {}
    Stored(const Stored&) = default;

    T Get() const {
        if constexpr (std::same_as<T, bool>) {
            return CustomPlayerPrefs::GetBool(key, fallback);
        } else if constexpr (std::same_as<T, float>) {
            return CustomPlayerPrefs::GetFloat(key, fallback);
        } else if constexpr (std::same_as<T, std::string>) {
            return CustomPlayerPrefs::GetString(key, fallback);
        } else if constexpr (std::same_as<T, DateTime>) {
            return CustomPlayerPrefs::GetDateTime(key, fallback);
        } else {
            static_assert(std::same_as<T, int> || std::is_enum_v<T>);
            return static_cast<T>(CustomPlayerPrefs::GetInt(key, static_cast<int>(fallback)));
        }
    }

    void Set(const T& value) const {
        if constexpr (std::same_as<T, bool>) {
            CustomPlayerPrefs::SetBool(key, value);
        } else if constexpr (std::same_as<T, float>) {
            CustomPlayerPrefs::SetFloat(key, value);
        } else if constexpr (std::same_as<T, std::string>) {
            CustomPlayerPrefs::SetString(key, value);
        } else if constexpr (std::same_as<T, DateTime>) {
            CustomPlayerPrefs::SetDateTime(key, value);
        } else {
            CustomPlayerPrefs::SetInt(key, static_cast<int>(value));
        }
    }

    /// The stored date, but none later than `latest`: a later one is stored as `latest` and returned so. A due time
    /// lies at most one period ahead of now, and the time of a last event not at all. One beyond that was left by a
    /// clock that has been set back, and would keep the player waiting until the clock came round to it again.
    DateTime NoLaterThan(DateTime latest) const requires std::same_as<T, DateTime> {
        const DateTime stored = Get();
        if (stored <= latest) return stored;
        Set(latest);
        return latest;
    }

    const std::string& Key() const { return key; }
    bool Exists() const { return CustomPlayerPrefs::HasKey(key); }

    operator T() const { return Get(); }
    void operator=(const T& value) const { Set(value); }
    /// Copies the value, not the key.
    void operator=(const Stored& other) const { Set(other.Get()); }
    /// An int stops at the ends of its range, so a counter that a save has taken to the top stays there.
    void operator+=(const T& amount) const {
        if constexpr (std::same_as<T, int>) {
            Set(AddSaturated(Get(), amount));
        } else {
            Set(Get() + amount);
        }
    }
    void operator-=(const T& amount) const {
        if constexpr (std::same_as<T, int>) {
            Set(SubtractSaturated(Get(), amount));
        } else {
            Set(Get() - amount);
        }
    }

private:
    std::string key;
    T fallback;
};
