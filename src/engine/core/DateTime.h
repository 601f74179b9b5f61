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

/// The digits of a date and a time of day.
struct DateParts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

/// Ticks of 100 ns from 0001-01-01 on one calendar, and what reads and moves them. `Self` is DateTime or
/// LocalDateTime: each compares and subtracts only with its own kind, so a UTC date set against a local one, whose
/// ticks differ by the time zone, does not compile. All arithmetic stops at the ends of the range.
template <class Self>
class CalendarTicks {
public:
    using Parts = DateParts;
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    std::int64_t Ticks() const { return ticks; }
    Parts Split() const;
    /// Midnight of the same day.
    Self Date() const { return Me().WithTicks(ticks - ticks % TimeSpan::TicksPerDay); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }

    Self AddSeconds(double seconds) const { return Me() + TimeSpan::FromSeconds(seconds); }
    Self AddMinutes(double minutes) const { return Me() + TimeSpan::FromMinutes(minutes); }
    Self AddHours(double hours) const { return Me() + TimeSpan::FromHours(hours); }
    Self AddDays(double days) const { return Me() + TimeSpan::FromDays(days); }

    /// In a pattern yyyy, MM, dd, HH, mm, ss and fff stand for digits and all else for itself.
    std::string Format(std::string_view pattern) const;

    Self operator+(TimeSpan span) const { return Me().WithTicks(ticks + span.ticks); }
    Self operator-(TimeSpan span) const { return Me().WithTicks(ticks - span.ticks); }
    TimeSpan operator-(const Self& other) const { return {ticks - other.Ticks()}; }
    bool operator==(const Self& other) const { return ticks == other.Ticks(); }
    auto operator<=>(const Self& other) const { return ticks <=> other.Ticks(); }

protected:
    constexpr CalendarTicks() = default;
    explicit CalendarTicks(std::int64_t initialTicks);
    static std::int64_t TicksOf(const Parts& parts);
    /// The text must match the pattern exactly and name a real date.
    static std::optional<std::int64_t> ParseTicks(std::string_view text, std::string_view pattern);

private:
    const Self& Me() const { return static_cast<const Self&>(*this); }

    std::int64_t ticks = 0;
};

class LocalDateTime;

enum class DateTimeKind { Unspecified, Utc };

/// A moment: what the game keeps, compares and sends. Its digits are UTC's; an unspecified date, such as the minimum
/// one or one just parsed, counts as UTC in every conversion and comparison and differs only in its stored form. The
/// default is the minimum date. Local time, for what a person reads, is a LocalDateTime.
class DateTime final : public CalendarTicks<DateTime> {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t initialTicks, DateTimeKind initialKind = DateTimeKind::Unspecified)
        : CalendarTicks(initialTicks), kind(initialKind) {}
    static DateTime Of(const Parts& parts, DateTimeKind kind = DateTimeKind::Unspecified) {
        return DateTime(TicksOf(parts), kind);
    }
    static constexpr DateTime MinValue() { return {}; }
    static DateTime UnixEpoch() { return Of({1970, 1, 1}, DateTimeKind::Utc); }

    /// The device's clock (see DeviceClock).
    static DateTime UtcNow();
    static LocalDateTime Now();

    DateTimeKind Kind() const { return kind; }
    DateTime WithKind(DateTimeKind newKind) const { return DateTime(Ticks(), newKind); }
    DateTime WithTicks(std::int64_t newTicks) const { return DateTime(newTicks, kind); }
    DateTime ToUniversalTime() const { return WithKind(DateTimeKind::Utc); }
    /// What the device's clock shows at this moment. Exact both ways: its ToUniversalTime is this moment again.
    LocalDateTime ToLocalTime() const;

    /// The stored form: the kind in the top two bits (UTC 01, unspecified 00), a local date (1x) as its UTC ticks.
    std::int64_t ToBinary() const { return Kind() == DateTimeKind::Utc ? Ticks() + UtcKindBits : Ticks(); }
    /// Any stored form; a local date reads as the UTC moment that it names, whatever the zone is now.
    static std::optional<DateTime> FromBinary(std::int64_t binary);
    /// The same, and an unspecified date's digits count as UTC. The minimum date stays as it is.
    static std::optional<DateTime> UtcFromBinary(std::int64_t binary);

    static constexpr std::string_view GeneralPattern = "MM/dd/yyyy HH:mm:ss";
    /// The kind is unspecified.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

private:
    friend class LocalDateTime;
    static constexpr std::int64_t UtcKindBits = std::int64_t{1} << 62;

    DateTimeKind kind = DateTimeKind::Unspecified;
};

/// A date on the device's clock, as a person reads it, and as a reminder is handed to the phone. Only its digits
/// count in comparisons. Made from a moment, it remembers that moment, so that the way back is exact even in the hour
/// that comes twice; made from digits, or moved, it names the moment at which the device's clock shows them:
/// - a time that comes twice, as summer time ends, names the first, earlier moment;
/// - a time that the clocks skip, as summer time begins, is read with the offset from before the change, so it names
///   the moment as long after the change as it lies after the skip's start (02:30 in a skip from 02:00 to 03:00 is the
///   moment that the clock shows 03:30).
class LocalDateTime final : public CalendarTicks<LocalDateTime> {
public:
    constexpr LocalDateTime() = default;
    explicit LocalDateTime(std::int64_t digits) : CalendarTicks(digits) {}
    static LocalDateTime Of(const Parts& parts) { return LocalDateTime(TicksOf(parts)); }
    static LocalDateTime Now() { return DateTime::UtcNow().ToLocalTime(); }

    LocalDateTime WithTicks(std::int64_t newTicks) const { return LocalDateTime(newTicks); }
    /// The moment that the device's clock shows this; never throws, on any clock.
    DateTime ToUniversalTime() const;
    /// The stored form of the moment that it names.
    std::int64_t ToBinary() const;

    static std::optional<LocalDateTime> Parse(std::string_view text, std::string_view pattern);

private:
    friend class DateTime;
    LocalDateTime(std::int64_t digits, std::int64_t momentTicks) : CalendarTicks(digits), moment(momentTicks) {}

    /// The UTC ticks that it was made from, if any.
    std::optional<std::int64_t> moment;
};

inline LocalDateTime DateTime::Now() {
    return LocalDateTime::Now();
}

/// The device's clock and time zone: the machine's own, unless another has been put in its place.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;

    static const DeviceClock& Current();
    /// The clock must stay alive until it is replaced; null restores the machine's.
    static void Use(const DeviceClock* clock);

    virtual DateTime UtcNow() const;
    /// Local time minus UTC at that moment, from the machine's zone rules (the TZ variable, else the system's zone).
    virtual TimeSpan UtcOffset(DateTime utc) const;
};
