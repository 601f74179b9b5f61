#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A signed length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;

    std::int64_t ticks = 0;

    /// Saturates a little beyond the range of DateTime, so no sum of a date and a span overflows.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86'400; }
    // The whole parts of "d.hh:mm:ss", each with the span's sign.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date as ticks of 100 ns from 0001-01-01, plus the clock that its digits belong to. Comparing or subtracting a
/// UTC date and a local one throws std::logic_error: their ticks differ by the time zone, so whatever such a sum
/// decided would move with it. An unspecified date, such as the minimum one, goes with either. All arithmetic stops
/// at the ends of the range. The default is the minimum date.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    struct Parts {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    };

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime Of(const Parts& parts, DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime UnixEpoch() { return Of({1970, 1, 1}, DateTimeKind::Utc); }

    /// The device's clock (see DeviceClock).
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    Parts Split() const;
    /// Midnight of the same day.
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime WithKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }
    /// An unspecified date counts as local.
    DateTime ToUniversalTime() const;
    /// An unspecified date counts as UTC.
    DateTime ToLocalTime() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// The stored form: the kind in the top two bits, and a local date as its UTC ticks.
    std::int64_t ToBinary() const;
    static std::optional<DateTime> FromBinary(std::int64_t binary);
    /// The stored form read as the moment that it names, in UTC: a local date is the UTC ticks that it is kept in,
    /// whatever the zone is now, and an unspecified one's digits count as UTC. The minimum date stays as it is.
    static std::optional<DateTime> UtcFromBinary(std::int64_t binary);

    static constexpr std::string_view GeneralPattern = "MM/dd/yyyy HH:mm:ss";
    /// In a pattern yyyy, MM, dd, HH, mm, ss and fff stand for digits and all else for itself.
    std::string Format(std::string_view pattern) const;
    /// The text must match the pattern exactly and name a real date. The kind is unspecified.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.ticks, kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {ticks - Comparable(other).ticks}; }
    bool operator==(const DateTime& other) const { return ticks == Comparable(other).ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> Comparable(other).ticks; }

private:
    /// The other date, if its ticks count on the same clock as these.
    const DateTime& Comparable(const DateTime& other) const {
        if ((kind == DateTimeKind::Utc && other.kind == DateTimeKind::Local) ||
            (kind == DateTimeKind::Local && other.kind == DateTimeKind::Utc))
            ThrowAcrossKinds(*this, other);
        return other;
    }
    [[noreturn]] static void ThrowAcrossKinds(const DateTime& one, const DateTime& other);

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

/// The device's clock and time zone: the machine's own, unless another has been put in its place.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;

    static const DeviceClock& Current();
    /// The clock must stay alive until it is replaced; null restores the machine's.
    static void Use(const DeviceClock* clock);

    virtual DateTime UtcNow() const;
    /// Local time minus UTC at that moment.
    virtual TimeSpan UtcOffset(DateTime utc) const;
};
