/*
 * Implements dates as clamped counts of ticks, with the calendar work left to std::chrono. Split
 * and TicksOf convert between ticks and digits, and Format and ParseTicks build on them.
 * Conversions between UTC and local time ask the current DeviceClock for its offset; the way back
 * from bare local digits needs the search in MomentShowing. The stored form packs the kind of date
 * into the two bits above the ticks.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/Math.h"

namespace {

namespace chrono = std::chrono;
using TickCount = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t KindUnit = std::int64_t{1} << 62;
// Just the sign bit is set, so every stored local date is negative.
constexpr std::int64_t LocalKindBit = std::numeric_limits<std::int64_t>::min();

struct Digits {
    std::string_view pattern;
    int DateParts::*part;
};

// Null means that the pattern starts with a literal character. Case matters: MM is the month, mm
// the minute. No entry is the start of another, so their order is free.
const Digits* DigitsAtStartOf(std::string_view pattern) {
    static constexpr Digits All[] = {{"yyyy", &DateParts::year},      {"MM", &DateParts::month},
                                     {"dd", &DateParts::day},         {"HH", &DateParts::hour},
                                     {"mm", &DateParts::minute},      {"ss", &DateParts::second},
                                     {"fff", &DateParts::millisecond}};
    const auto found =
        std::ranges::find_if(All, [&](const Digits& digits) { return pattern.starts_with(digits.pattern); });
    return found == std::end(All) ? nullptr : found;
}

/// The moment at which the clock shows these digits, by the rule that LocalDateTime states. Every zone's offset lies
/// within a day of UTC, so the offsets two days either side are the ones before and after any change of the clocks
/// that these digits could fall in.
DateTime MomentShowing(std::int64_t digits) {
    const DeviceClock& clock = DeviceClock::Current();
    // The digits are taken for UTC merely to have a moment near the right one to ask about.
    const DateTime asUtc(digits, DateTimeKind::Utc);
    const TimeSpan before = clock.UtcOffset(asUtc.AddDays(-2));
    const TimeSpan after = clock.UtcOffset(asUtc.AddDays(2));
    const auto shows = [&](TimeSpan offset) {
        const DateTime moment = asUtc - offset;
        // An offset is right if the clock uses it at the very moment that it leads to.
        return clock.UtcOffset(moment) == offset;
    };
    // Of two moments, as in a fold, the earlier is the one with the larger offset.
    const TimeSpan earlier = std::max(before, after);
    const TimeSpan later = std::min(before, after);
    if (shows(earlier)) return asUtc - earlier;
    if (shows(later)) return asUtc - later;
    // Neither offset fits digits that the clocks skip. For 02:30 in a skip from +1 h to +2 h, this
    // gives 01:30 UTC, which the clock shows as 03:30.
    return asUtc - before;
}

const DeviceClock* replacementClock = nullptr;

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // One and a half times MaxTicks outreaches any date, yet added to MaxTicks it comes to about
    // 7.9e18, below the 64-bit limit of about 9.2e18.
    constexpr std::int64_t Limit = DateTime::MaxTicks + DateTime::MaxTicks / 2;
    return {Clamp(ToInt<std::int64_t>(std::round(seconds * TicksPerSecond)), -Limit, Limit)};
}

// Moving a date goes through WithTicks and ends here, so this clamp is what stops arithmetic at
// the ends of the range.
template <class Self>
CalendarTicks<Self>::CalendarTicks(std::int64_t initialTicks) : ticks(Clamp(initialTicks, 0, MaxTicks)) {}

template <class Self>
std::int64_t CalendarTicks<Self>::TicksOf(const Parts& parts) {
    // A day beyond the end of its month runs on into the next: 30 February 2023 becomes 2 March.
    // ParseTicks relies on the digits then differing.
    const chrono::sys_days day = chrono::year(parts.year) / parts.month / parts.day;
    const TickCount sinceFirstDay = day - FirstDay + chrono::hours(parts.hour) + chrono::minutes(parts.minute) +
                                    chrono::seconds(parts.second) + chrono::milliseconds(parts.millisecond);
    return sinceFirstDay.count();
}

template <class Self>
DateParts CalendarTicks<Self>::Split() const {
    const chrono::year_month_day date = FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
    const TimeSpan time = TimeOfDay();
    // A millisecond is 10'000 ticks; anything finer is dropped from the parts.
    return {static_cast<int>(date.year()),
            static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()}),
            time.Hours(),
            time.Minutes(),
            time.Seconds(),
            static_cast<int>(ticks % TimeSpan::TicksPerSecond / 10'000)};
}

template <class Self>
std::string CalendarTicks<Self>::Format(std::string_view pattern) const {
    const Parts parts = Split();
    std::string text;
    // Each step writes as many characters as it takes from the pattern, so the length of `text` is
    // also the position in the pattern. "dd/HH" on the 5th at 7 gives "05/07".
    while (text.size() < pattern.size()) {
        const Digits* digits = DigitsAtStartOf(pattern.substr(text.size()));
        text += digits ? fmt::format("{:0{}}", parts.*digits->part, digits->pattern.size())
                       : std::string{pattern[text.size()]};
    }
    return text;
}

template <class Self>
std::optional<std::int64_t> CalendarTicks<Self>::ParseTicks(std::string_view text, std::string_view pattern) {
    // With equal lengths, each group of digits sits at the same place in the text as in the
    // pattern.
    if (text.size() != pattern.size()) return std::nullopt;
    Parts parts;
    for (std::size_t at = 0; at < pattern.size();) {
        const Digits* digits = DigitsAtStartOf(pattern.substr(at));
        const std::size_t end = at + (digits ? digits->pattern.size() : 1);
        // The result of from_chars is not needed, since the comparison at the end catches
        // failures. Parts that the pattern lacks keep their defaults, so a bare time falls on the
        // first day of year 1.
        if (digits) std::from_chars(text.data() + at, text.data() + end, parts.*digits->part);
        at = end;
    }
    // Whatever was not a digit, or out of range, shows up when the date is written again.
    const Self date(TicksOf(parts));
    return date.Format(pattern) == text ? std::optional(date.Ticks()) : std::nullopt;
}

// The member templates are defined here and not in the header, so other sources link against these
// two instantiations.
template class CalendarTicks<DateTime>;
template class CalendarTicks<LocalDateTime>;

DateTime DateTime::UtcNow() {
    return DeviceClock::Current().UtcNow().ToUniversalTime();
}

LocalDateTime DateTime::ToLocalTime() const {
    // Near the ends of the range the digits may be clamped, but the moment passed along keeps the
    // way back exact.
    return {Ticks() + DeviceClock::Current().UtcOffset(*this).ticks, Ticks()};
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    std::int64_t ticks = binary & (KindUnit - 1);
    // A local date before the calendar's start by less than a day wraps round, as its ToBinary wrote it.
    if (binary < 0 && ticks > KindUnit - TimeSpan::TicksPerDay) ticks -= KindUnit;
    // The constructor would quietly clamp such a number to the last date, so it has to be refused
    // here.
    if (ticks > MaxTicks) return std::nullopt;
    // Values from 2^62 up are UTC. Negative ones are local dates, stored as UTC ticks. What lies
    // between is unspecified.
    return DateTime(ticks, binary >= KindUnit || binary < 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::optional<DateTime> DateTime::UtcFromBinary(std::int64_t binary) {
    const auto date = FromBinary(binary);
    // Zero is the default date; marking it as UTC would make its stored form 2^62 instead of 0.
    if (!date || binary == 0) return date;
    return date->ToUniversalTime();
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    const auto ticks = ParseTicks(text, pattern);
    return ticks ? std::optional(DateTime(*ticks)) : std::nullopt;
}

DateTime LocalDateTime::ToUniversalTime() const {
    // WithTicks makes a date without a moment, so a local date that was moved takes the search.
    return moment ? DateTime(*moment, DateTimeKind::Utc) : MomentShowing(Ticks());
}

std::int64_t LocalDateTime::ToBinary() const {
    // Ticks stay below 2^62, so the bit cannot collide with them.
    return ToUniversalTime().Ticks() | LocalKindBit;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text, std::string_view pattern) {
    const auto ticks = ParseTicks(text, pattern);
    return ticks ? std::optional(LocalDateTime(*ticks)) : std::nullopt;
}

const DeviceClock& DeviceClock::Current() {
    static const DeviceClock machineClock;
    // The replacement is looked up on every call, so Use also affects dates that already exist.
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
    // tm_gmtoff counts seconds east of UTC, so +1 h gives 36'000'000'000 ticks. If the conversion
    // fails, local time equals UTC.
    return {localtime_r(&moment, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0};
}
