#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"

/// The simulated device's time zone: a fixed offset from UTC, or one of a few named zones with their rules written
/// out here, so that a run gives the same trace on every machine, whatever its own zone or its zone tables say.
class SimulatedZone final {
public:
    SimulatedZone() = default;
    static SimulatedZone Fixed(TimeSpan offset) {
        const std::int64_t minutes = offset.ticks / (60 * TimeSpan::TicksPerSecond);
        const std::int64_t whole = minutes < 0 ? -minutes : minutes;
        std::string name = whole == 0 ? "UTC"
                                      : fmt::format("UTC{}{}{}", minutes < 0 ? '-' : '+', whole / 60,
                                                    whole % 60 ? fmt::format(":{:02}", whole % 60) : "");
        return SimulatedZone(std::move(name), offset, false);
    }

    /// "UTC", "UTC+14", "UTC-11", "UTC+5:45", or a name of Known. Nothing for anything else.
    static std::optional<SimulatedZone> Named(std::string_view name) {
        for (const auto& [known, hours, hasSummerTime] : KnownZones) {
            if (name == known) return SimulatedZone(std::string(known), TimeSpan::FromHours(hours), hasSummerTime);
        }
        if (!name.starts_with("UTC")) return std::nullopt;
        name.remove_prefix(3);
        if (name.empty()) return Fixed({});
        const bool isEast = name.front() == '+';
        if (!isEast && name.front() != '-') return std::nullopt;
        name.remove_prefix(1);
        const std::size_t colon = name.find(':');
        const auto hours = ParseNumber<int>(name.substr(0, colon));
        const auto minutes = colon == name.npos ? std::optional(0) : ParseNumber<int>(name.substr(colon + 1));
        if (!hours || !minutes || *hours < 0 || *hours > 14 || *minutes < 0 || *minutes > 59) return std::nullopt;
        const TimeSpan offset = TimeSpan::FromMinutes(*hours * 60 + *minutes);
        return Fixed(isEast ? offset : -offset);
    }
    /// For a help text.
    static constexpr std::string_view Known =
        "Pacific/Kiritimati (UTC+14), Pacific/Pago_Pago (UTC-11), Asia/Kathmandu (UTC+5:45), Europe/Berlin (UTC+1, "
        "and UTC+2 from the last Sunday of March to the last Sunday of October, changing at 01:00 UTC)";

    /// What Named reads back as this zone.
    const std::string& Name() const { return name; }
    /// Local time minus UTC at that moment.
    TimeSpan OffsetAt(DateTime utc) const {
        if (!hasSummerTime) return standard;
        const int year = utc.Split().year;
        const bool isSummer = utc >= LastSundayOf(year, 3) && utc < LastSundayOf(year, 10);
        return isSummer ? standard + TimeSpan::FromHours(1) : standard;
    }

private:
    struct KnownZone {
        std::string_view name;
        double hours;
        bool hasSummerTime;
    };
    static constexpr KnownZone KnownZones[] = {{"Pacific/Kiritimati", 14, false},
                                               {"Pacific/Pago_Pago", -11, false},
                                               {"Asia/Kathmandu", 5.75, false},
                                               {"Europe/Berlin", 1, true}};

    SimulatedZone(std::string zoneName, TimeSpan offset, bool summerTime)
        : name(std::move(zoneName)), standard(offset), hasSummerTime(summerTime) {}

    /// 01:00 UTC of that day, when the clocks of the whole zone change together.
    static DateTime LastSundayOf(int year, unsigned month) {
        using namespace std::chrono;
        const year_month_day day{sys_days(std::chrono::year(year) / month / Sunday[last])};
        return DateTime::Of({year, static_cast<int>(month), static_cast<int>(unsigned{day.day()}), 1},
                            DateTimeKind::Utc);
    }

    std::string name = "UTC";
    TimeSpan standard;
    bool hasSummerTime = false;
};
