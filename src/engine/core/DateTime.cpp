#include "engine/core/DateTime.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Math.h"

namespace {

namespace chrono = std::chrono;
using TickCount = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t KindUnit = std::int64_t{1} << 62;

struct Digits {
    std::string_view pattern;
    int DateTime::Parts::*part;
};

const Digits* DigitsAtStartOf(std::string_view pattern) {
    using Parts = DateTime::Parts;
    static constexpr Digits All[] = {{"yyyy", &Parts::year},      {"MM", &Parts::month},  {"dd", &Parts::day},
                                     {"HH", &Parts::hour},        {"mm", &Parts::minute}, {"ss", &Parts::second},
                                     {"fff", &Parts::millisecond}};
    const auto found =
        std::ranges::find_if(All, [&](const Digits& digits) { return pattern.starts_with(digits.pattern); });
    return found == std::end(All) ? nullptr : found;
}

TimeSpan OffsetOfLocal(DateTime local) {
    const DeviceClock& clock = DeviceClock::Current();
    return clock.UtcOffset(local - clock.UtcOffset(local));
}

const DeviceClock* replacementClock = nullptr;

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr std::int64_t Limit = DateTime::MaxTicks + DateTime::MaxTicks / 2;
    return {Clamp(ToInt<std::int64_t>(std::round(seconds * TicksPerSecond)), -Limit, Limit)};
}

DateTime::DateTime(std::int64_t initialTicks, DateTimeKind initialKind)
    : ticks(Clamp(initialTicks, 0, MaxTicks)), kind(initialKind) {}

DateTime DateTime::Of(const Parts& parts, DateTimeKind kind) {
    const chrono::sys_days day = chrono::year(parts.year) / parts.month / parts.day;
    const TickCount sinceFirstDay = day - FirstDay + chrono::hours(parts.hour) + chrono::minutes(parts.minute) +
                                    chrono::seconds(parts.second) + chrono::milliseconds(parts.millisecond);
    return DateTime(sinceFirstDay.count(), kind);
}

DateTime DateTime::UtcNow() {
    return DeviceClock::Current().UtcNow().WithKind(DateTimeKind::Utc);
}

DateTime::Parts DateTime::Split() const {
    const chrono::year_month_day date = FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
    const TimeSpan time = TimeOfDay();
    return {static_cast<int>(date.year()),
            static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()}),
            time.Hours(),
            time.Minutes(),
            time.Seconds(),
            static_cast<int>(ticks % TimeSpan::TicksPerSecond / 10'000)};
}

DateTime DateTime::ToUniversalTime() const {
    return kind == DateTimeKind::Utc ? *this : (*this - OffsetOfLocal(*this)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return (*this + DeviceClock::Current().UtcOffset(*this)).WithKind(DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    if (kind != DateTimeKind::Local) return kind == DateTimeKind::Utc ? ticks + KindUnit : ticks;
    const std::int64_t utc = ticks - OffsetOfLocal(*this).ticks;
    return (utc < 0 ? utc + KindUnit : utc) | std::numeric_limits<std::int64_t>::min();
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    std::int64_t ticks = binary & (KindUnit - 1);
    DateTimeKind kind = binary >= KindUnit ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    if (binary < 0) {
        if (ticks > KindUnit - TimeSpan::TicksPerDay) ticks -= KindUnit;
        ticks += DeviceClock::Current().UtcOffset(DateTime(ticks)).ticks;
        kind = DateTimeKind::Local;
    }
    if (ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::UtcFromBinary(std::int64_t binary) {
    std::int64_t ticks = binary & (KindUnit - 1);
    // A local date before the calendar's start by less than a day wraps round, as ToBinary wrote it.
    if (binary < 0 && ticks > KindUnit - TimeSpan::TicksPerDay) ticks -= KindUnit;
    if (ticks > MaxTicks) return std::nullopt;
    if (binary == 0) return MinValue();
    return DateTime(ticks, DateTimeKind::Utc);
}

void DateTime::ThrowAcrossKinds(const DateTime& one, const DateTime& other) {
    const auto name = [](const DateTime& date) { return date.kind == DateTimeKind::Utc ? "UTC" : "local"; };
    throw std::logic_error(fmt::format("A {} date ({}) set against a {} one ({})", name(one),
                                       one.Format(GeneralPattern), name(other), other.Format(GeneralPattern)));
}

std::string DateTime::Format(std::string_view pattern) const {
    const Parts parts = Split();
    std::string text;
    while (text.size() < pattern.size()) {
        const Digits* digits = DigitsAtStartOf(pattern.substr(text.size()));
        text += digits ? fmt::format("{:0{}}", parts.*digits->part, digits->pattern.size())
                       : std::string{pattern[text.size()]};
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    Parts parts;
    for (std::size_t at = 0; at < pattern.size();) {
        const Digits* digits = DigitsAtStartOf(pattern.substr(at));
        const std::size_t end = at + (digits ? digits->pattern.size() : 1);
        if (digits) std::from_chars(text.data() + at, text.data() + end, parts.*digits->part);
        at = end;
    }
    // Whatever was not a digit, or out of range, shows up when the date is written again.
    const DateTime date = Of(parts);
    return date.Format(pattern) == text ? std::optional(date) : std::nullopt;
}

const DeviceClock& DeviceClock::Current() {
    static const DeviceClock machineClock;
    return replacementClock ? *replacementClock : machineClock;
}

void DeviceClock::Use(const DeviceClock* clock) {
    replacementClock = clock;
}

DateTime DeviceClock::UtcNow() const {
    const auto sinceEpoch = chrono::duration_cast<TickCount>(chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

TimeSpan DeviceClock::UtcOffset(DateTime utc) const {
    const std::time_t moment = (utc - DateTime::UnixEpoch()).ticks / TimeSpan::TicksPerSecond;
    std::tm local{};
    return {localtime_r(&moment, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0};
}
