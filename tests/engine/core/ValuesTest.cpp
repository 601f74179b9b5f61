#include <gmock/gmock.h>

#include "assets/Yaml.h"
#include "engine/core/Checksum.h"
#include "engine/core/Curve.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace {

TEST(Text, NumbersHaveTheirStoredForms) {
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
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(-1.9f), -1);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
    EXPECT_NEAR(ToEuler(FromAngle(-30)).z, 330, 1e-3);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 200, 70})), Vector3(20, 200, 70)), 1e-3);
}

TEST(Math, SumsAndProductsOfIntsStopAtTheEndsOfTheRange) {
    constexpr int Top = std::numeric_limits<int>::max(), Bottom = std::numeric_limits<int>::min();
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
    EXPECT_EQ(random.Next(3, 3), 3);
}

TEST(Curve, FollowsItsKeysAndIsLevelOutsideThem) {
    Curve curve;
    curve.Read(ParseYaml("[[0, 0], [0.5, 1], [1, 0]]"));
    for (const auto& [time, value] : {std::pair{-1.0f, 0.0f}, {0.125f, 0.25f}, {0.5f, 1}, {0.875f, 0.25f}, {9, 0}}) {
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-6) << time;
    }
    const Curve weighted({{0, 0, 0, 0, 0, 0.9f, Keyframe::WeightedOut}, {1, 1}});
    EXPECT_LT(weighted.Evaluate(0.5f), Curve::EaseInOut().Evaluate(0.5f) / 2);
}

struct EasternClock final : DeviceClock {
    EasternClock() { Use(this); }
    ~EasternClock() override { Use(nullptr); }
    TimeSpan UtcOffset(DateTime) const override { return TimeSpan::FromHours(3); }
};

TEST(DateTime, SurvivesStorageAndTheEndsOfItsRange) {
    const EasternClock clock;
    const DateTime noon = DateTime::Of({2024, 2, 29, 12});
    for (const DateTime digits : {noon, DateTime::MinValue()}) {
        for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
            const DateTime read = DateTime::FromBinary(digits.WithKind(kind).ToBinary()).value();
            EXPECT_EQ(read, digits);
            EXPECT_EQ(read.Kind(), kind);
        }
    }
    EXPECT_EQ(noon.WithKind(DateTimeKind::Utc).ToBinary(), 638448048000000000 + (1LL << 62));
    EXPECT_EQ(noon.ToUniversalTime().Format("MM/dd/yyyy HH:mm:ss"), "02/29/2024 09:00:00");
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
    EXPECT_EQ(noon.AddDays(1e30).Ticks(), DateTime::MaxTicks);
    EXPECT_FALSE(DateTime::FromBinary((1LL << 62) - 1));
}

// The ticks of a UTC date and of a local one count on clocks a zone apart: any sum of the two is a fault, and says so.
TEST(DateTime, AUtcDateAndALocalOneAreNeverSetAgainstEachOther) {
    const EasternClock clock;
    const DateTime utc = DateTime::Of({2024, 2, 29, 12}, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_THROW((void)(utc - local), std::logic_error);
    EXPECT_THROW((void)(local < utc), std::logic_error);
    EXPECT_THROW((void)(utc == local), std::logic_error);
    EXPECT_THROW((void)std::max(local, utc), std::logic_error);
    // The minimum date, which is "never", and the digits of no clock go with either.
    for (const DateTime date : {utc, local}) {
        EXPECT_FALSE(date == DateTime::MinValue());
        EXPECT_EQ(date - date.WithKind(DateTimeKind::Unspecified), TimeSpan{});
    }
    EXPECT_EQ(local.ToUniversalTime() - utc, TimeSpan{});
    // A stored local date reads as the moment that it names, in UTC.
    for (const DateTime date : {utc, local, local.WithKind(DateTimeKind::Unspecified).AddHours(-3)})
        EXPECT_EQ(DateTime::UtcFromBinary(date.ToBinary())->ToBinary(), utc.ToBinary()) << date.ToBinary();
    EXPECT_EQ(DateTime::UtcFromBinary(0)->Kind(), DateTimeKind::Unspecified);
    EXPECT_FALSE(DateTime::UtcFromBinary((1LL << 62) - 1));
}

TEST(DateTime, ParsesOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse("2024-02-29T12", "yyyy-MM-ddTHH"), DateTime::Of({2024, 2, 29, 12}));
    for (const char* text : {"2023-02-29T12", "2024-13-01T12", "2024-02-01T24", "2024-02-0xT12", "2024-02-01 12", ""}) {
        EXPECT_FALSE(DateTime::Parse(text, "yyyy-MM-ddTHH")) << text;
    }
}

}  // namespace
