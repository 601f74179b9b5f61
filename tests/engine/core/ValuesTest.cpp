/*
 * Holds the engine's small value types to exact results, above all at their edges: halves,
 * overflow, ends of ranges and changes of clock. Several tests are tables of input and expected
 * value, run in one loop. Those that convert dates depend on a clock held in a local object,
 * EasternClock with a fixed offset or MachineZone with a named zone, which has to be alive before
 * the first conversion and until the last.
 */
#include <gmock/gmock.h>

#include "assets/Yaml.h"
#include "engine/core/Checksum.h"
#include "engine/core/Curve.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "support/DatePrinting.h"
#include "support/MachineZone.h"

namespace {

TEST(Text, NumbersHaveTheirStoredForms) {
    // FixedText takes the least and the most decimals. It rounds the short decimal form, half away
    // from zero: 1.005f is stored slightly below 1.005 yet gives 1.01, and -2.5 gives -3. A float
    // keeps seven digits, hence 123456800, a double fifteen, and a result of zero loses its minus.
    const std::pair<std::string, std::string_view> cases[] = {
        {FixedText(1.005f, 0, 2), "1.01"}, {FixedText(999.999f, 0, 2), "1000"},
        {FixedText(0.5f, 0, 0), "1"},      {FixedText(-2.5f, 0, 0), "-3"},
        {FixedText(-0.001f, 0, 2), "0"},   {FixedText(0.05f, 0, 2), "0.05"},
        {FixedText(1.5f, 2, 2), "1.50"},   {FixedText(123456789.0f, 0, 2), "123456800"},
        {ToText(0.0002f), "0.0002"},       {ToText(double{0.0002f}), "0.000199999994947575"},
        {ToText(0.000015f), "1.5E-05"},    {ToText(1e7f), "1E+07"},
        {ToText(-INFINITY), "-Infinity"},  {ToText(true), "True"},
        {ToText("text"), "text"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Math, CastsAndAnglesAreDefinedEverywhere) {
    // A plain cast of NaN or of 1e30 to int is undefined in C++; ToInt gives 0 and the nearest
    // end.
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(-1.9f), -1);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    // 360 - 1e-9 rounds to 360 as a float, which lies outside the range from 0 up to 360, so it
    // has to become 0.
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
    EXPECT_NEAR(ToEuler(FromAngle(-30)).z, 330, 1e-3);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 200, 70})), Vector3(20, 200, 70)), 1e-3);
}

TEST(Math, SumsAndProductsOfIntsStopAtTheEndsOfTheRange) {
    constexpr int Top = std::numeric_limits<int>::max(), Bottom = std::numeric_limits<int>::min();
    // Bottom is one further from zero than Top, so 0 - Bottom and Bottom * -1 stop at Top, while
    // -1 - Top is exactly Bottom and Top + Bottom is -1, with nothing cut off.
    const std::pair<int, int> cases[] = {
        {AddSaturated(Top, 1), Top},
        {AddSaturated(Top - 1, 1), Top},
        {AddSaturated(Bottom, -1), Bottom},
        {AddSaturated(Top, Bottom), -1},
        {SubtractSaturated(Bottom, 1), Bottom},
        {SubtractSaturated(0, Bottom), Top},
        {SubtractSaturated(Top, -1), Top},
        {SubtractSaturated(-1, Top), Bottom},
        {MultiplySaturated(Top, 2), Top},
        {MultiplySaturated(Bottom, -1), Top},
        {MultiplySaturated(-2, Top), Bottom},
        {MultiplySaturated(1000, 1000), 1'000'000},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// The game checks a file a block at a time against the sum that the asset build took of it whole.
TEST(Checksum, IsTheSameTakenInBlocksAndChangesWithAnyByte) {
    std::string bytes;
    for (int length = 0; length <= 40; ++length, bytes += static_cast<char>(length * 37)) {
        const std::uint64_t whole = Checksum(bytes);
        // The first piece is a multiple of eight bytes long and the last takes whatever is left;
        // at a cut of 0 the first is empty. The total length is given up front.
        for (std::size_t cut = 0; cut <= bytes.size(); cut += 8) {
            RunningChecksum running(bytes.size());
            running.Add(std::string_view(bytes).substr(0, cut));
            running.Add(std::string_view(bytes).substr(cut));
            EXPECT_EQ(running.Sum(), whole) << length << " cut at " << cut;
        }
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            std::string changed = bytes;
            changed[at] ^= 1;
            EXPECT_NE(Checksum(changed), whole) << length << " changed at " << at;
        }
    }
}

TEST(Random, IntegersExcludeTheUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Next(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower bound back.
    EXPECT_EQ(random.Next(3, 3), 3);
}

TEST(Curve, FollowsItsKeysAndIsLevelOutsideThem) {
    Curve curve;
    curve.Read(ParseYaml("[[0, 0], [0.5, 1], [1, 0]]"));
    // 0.125 is a quarter of the way to the key at 0.5, so the value is a quarter of 1; before the
    // first key and after the last, their own values hold.
    for (const auto& [time, value] : {std::pair{-1.0f, 0.0f}, {0.125f, 0.25f}, {0.5f, 1}, {0.875f, 0.25f}, {9, 0}}) {
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-6) << time;
    }
    // A level tangent with weight 0.9 out of the first key holds the curve near 0 for longer than
    // the ordinary ease.
    const Curve weighted({{0, 0, 0, 0, 0, 0.9f, Keyframe::WeightedOut}, {1, 1}});
    EXPECT_LT(weighted.Evaluate(0.5f), Curve::EaseInOut().Evaluate(0.5f) / 2);
}

// A clock three hours ahead of UTC at every moment, in use for as long as the object lives,
// whatever zone the machine is in.
struct EasternClock final : DeviceClock {
    EasternClock() { Use(this); }
    ~EasternClock() override { Use(nullptr); }
    TimeSpan UtcOffset(DateTime) const override { return TimeSpan::FromHours(3); }
};

TEST(DateTime, SurvivesStorageAndTheEndsOfItsRange) {
    const EasternClock clock;
    const DateTime noon = DateTime::Of({2024, 2, 29, 12});
    for (const DateTime digits : {noon, DateTime::MinValue()}) {
        for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc}) {
            const DateTime read = DateTime::FromBinary(digits.WithKind(kind).ToBinary()).value();
            EXPECT_EQ(read, digits);
            EXPECT_EQ(read.Kind(), kind);
        }
        // A local date is kept as the moment that it names, and reads back as that moment in UTC.
        const DateTime read = DateTime::FromBinary(digits.ToLocalTime().ToBinary()).value();
        EXPECT_EQ(read, digits);
        EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(DateTime::UtcFromBinary(digits.ToLocalTime().ToBinary()), read);
    }
    // The kind sits above the ticks: UTC is bit 62, added to the ticks of noon.
    EXPECT_EQ(noon.WithKind(DateTimeKind::Utc).ToBinary(), 638448048000000000 + (1LL << 62));
    EXPECT_EQ(LocalDateTime::Of({2024, 2, 29, 12}).ToUniversalTime().Format("MM/dd/yyyy HH:mm:ss"),
              "02/29/2024 09:00:00");
    EXPECT_EQ(noon.AddDays(1e30).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::MinValue().ToLocalTime().ToUniversalTime(), DateTime::MinValue());
    EXPECT_EQ(DateTime::UtcFromBinary(0)->Kind(), DateTimeKind::Unspecified);
    // Below bit 62 no kind is set, and as ticks the number lies past the end of the range, so
    // there is no date to return.
    EXPECT_FALSE(DateTime::FromBinary((1LL << 62) - 1));
    EXPECT_FALSE(DateTime::UtcFromBinary((1LL << 62) - 1));
}

// The ticks of a UTC date and of a local one count on clocks a zone apart, so whatever a sum of the two decided would
// move with the zone: such a sum does not compile.
template <class One, class Other>
concept SetAgainst = requires(const One& one, const Other& other) {
    one - other;
}
|| requires(const One& one, const Other& other) {
    one < other;
}
|| requires(const One& one, const Other& other) {
    one == other;
};
// The concept holds if any of the three expressions compiles, so its denial means that none does.
// This line shows that it can hold, without which the next would prove little.
static_assert(SetAgainst<DateTime, DateTime> && SetAgainst<LocalDateTime, LocalDateTime>);
static_assert(!SetAgainst<DateTime, LocalDateTime> && !SetAgainst<LocalDateTime, DateTime>);
static_assert(!std::is_convertible_v<LocalDateTime, DateTime> && !std::is_convertible_v<DateTime, LocalDateTime>);

// The machine's own clock, in zones whose clocks change by half an hour, skip a whole day, or sit far from UTC. Each
// local time names one moment, as DateTime.h says, and the way from any moment to local time and back is exact.
TEST(DateTime, EveryLocalTimeNamesOneMomentOnTheMachinesClockInEveryZone) {
    struct Case {
        const char* zone;
        DateParts local, utc;
        const char* what;
    };
    // The expected moment is the local time less the offset: 02:30 skipped in Berlin, less the 1
    // hour from before, is 01:30 UTC; 02:30 that comes twice, less the 2 hours of summer, is
    // 00:30.
    const Case cases[] = {
        {"Europe/Berlin", {2026, 3, 29, 2, 30}, {2026, 3, 29, 1, 30}, "skipped, so read with the offset before"},
        {"Europe/Berlin", {2026, 10, 25, 2, 30}, {2026, 10, 25, 0, 30}, "twice, so the first"},
        {"Europe/Berlin", {2026, 7, 1, 12}, {2026, 7, 1, 10}, "in summer"},
        {"Australia/Lord_Howe", {2026, 4, 5, 1, 45}, {2026, 4, 4, 14, 45}, "twice, half an hour apart"},
        {"Australia/Lord_Howe", {2026, 10, 4, 2, 15}, {2026, 10, 3, 15, 45}, "skipped by half an hour"},
        {"America/St_Johns", {2026, 3, 8, 2, 30}, {2026, 3, 8, 6}, "skipped, half an hour off the hour"},
        {"Pacific/Apia", {2011, 12, 30, 12}, {2011, 12, 30, 22}, "on the day that the islands skipped"},
        {"Pacific/Kiritimati", {2026, 7, 1}, {2026, 6, 30, 10}, "fourteen hours ahead"},
        {"Pacific/Pago_Pago", {2026, 7, 1}, {2026, 7, 1, 11}, "eleven hours behind"},
        {"Asia/Kathmandu", {2026, 7, 1}, {2026, 6, 30, 18, 15}, "a quarter off the hour"},
        {"UTC", {2026, 7, 1}, {2026, 7, 1}, "the same"},
    };
    for (const Case& test : cases) {
        const MachineZone zone(test.zone);
        EXPECT_EQ(LocalDateTime::Of(test.local).ToUniversalTime(), DateTime::Of(test.utc, DateTimeKind::Utc))
            << test.zone << ": " << test.what;
        EXPECT_NO_THROW(DateTime::Now().ToUniversalTime()) << test.zone;
    }
    // Walked by half hours, the second pass of an hour that comes twice is the only time whose digits alone name
    // another moment: the first.
    for (const auto& [name, halfHoursTwice] : {std::pair{"Pacific/Kiritimati", 0},
                                               {"Pacific/Pago_Pago", 0},
                                               {"Asia/Kathmandu", 0},
                                               {"Europe/Berlin", 2},
                                               {"Australia/Lord_Howe", 1},
                                               {"America/St_Johns", 2},
                                               {"UTC", 0}}) {
        const MachineZone zone(name);
        int secondPasses = 0;
        for (DateTime utc = DateTime::Of({2026, 1, 1}, DateTimeKind::Utc); utc.Split().year == 2026;
             utc = utc.AddMinutes(30)) {
            const LocalDateTime local = utc.ToLocalTime();
            ASSERT_EQ(local.ToUniversalTime(), utc) << name << " at " << utc.Format(DateTime::GeneralPattern);
            // ToLocalTime's result finds its way back exactly, even on a second pass; rebuilt from
            // its ticks it has only its digits, which name the first.
            const DateTime named = LocalDateTime(local.Ticks()).ToUniversalTime();
            ASSERT_EQ(named.ToLocalTime(), local) << name << " at " << utc.Format(DateTime::GeneralPattern);
            ASSERT_LE(named, utc) << name << " at " << utc.Format(DateTime::GeneralPattern);
            // In Berlin 01:00 and 01:30 UTC on 25 October show 02:00 and 02:30 again, which makes
            // two; Lord Howe goes back by half an hour, which makes one.
            secondPasses += named != utc;
        }
        EXPECT_EQ(secondPasses, halfHoursTwice) << name;
    }
}

TEST(DateTime, ParsesOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse("2024-02-29T12", "yyyy-MM-ddTHH"), DateTime::Of({2024, 2, 29, 12}));
    // A date has to exist and the text has to fit the pattern throughout: 2023 has no 29 February,
    // and hour 24 is refused, not carried into the next day.
    for (const char* text : {"2023-02-29T12", "2024-13-01T12", "2024-02-01T24", "2024-02-0xT12", "2024-02-01 12", ""}) {
        EXPECT_FALSE(DateTime::Parse(text, "yyyy-MM-ddTHH")) << text;
    }
}

}  // namespace
