#include "frame/FrameTest.h"
#include "frame/data/CustomPlayerPrefs.h"
#include "frame/data/PaidPeriods.h"
#include "frame/data/Stored.h"

using namespace testing;

namespace {

const TimeSpan Day = TimeSpan::FromDays(1);
const DateTime Start = DateTime::Of({2026, 6, 1, 12}, DateTimeKind::Utc);

DateTime On(double days) {
    return Start.AddSeconds(days * 86'400);
}

/// The runs as days from the start.
std::vector<std::pair<double, double>> Days(const PaidPeriods& paid) {
    std::vector<std::pair<double, double>> days;
    for (const PaidPeriods::Run& run : paid.Runs())
        days.emplace_back((run.first - Start).TotalSeconds() / 86'400, (run.last - Start).TotalSeconds() / 86'400);
    return days;
}

using Runs = std::vector<std::pair<double, double>>;

TEST(PaidPeriods, ClaimsCloserThanTwoPeriodsShareARunInWhateverOrderTheyCome) {
    const struct {
        std::vector<double> claims;
        Runs runs;
    } cases[] = {
        {{0, 1, 2}, {{0, 2}}},
        {{0, 1.9}, {{0, 1.9}}},
        {{0, 2}, {{0, 0}, {2, 2}}},
        {{3, 0, 0.5, 3}, {{0, 0.5}, {3, 3}}},
        {{2, 0, 0.5}, {{0, 2}}},
        {{5, 0, 1, 3}, {{0, 1}, {3, 3}, {5, 5}}},
        // A claim between two runs joins both.
        {{5, 0, 1, 3, 4}, {{0, 1}, {3, 5}}},
        {{10, 0, 5, 1.5, 3.2, 6.9, 8.5}, {{0, 10}}},
    };
    for (const auto& [claims, runs] : cases) {
        PaidPeriods paid;
        for (const double claim : claims) paid.Add(On(claim), Day);
        EXPECT_EQ(Days(paid), runs) << ::testing::PrintToString(claims);
        EXPECT_EQ(Days(*PaidPeriods::Parse(paid.Text())), runs) << paid.Text();
    }
}

TEST(PaidPeriods, PastItsLimitTheTwoClosestRunsAreJoinedAndEveryClaimStaysForbidden) {
    PaidPeriods paid;
    std::vector<double> claims;
    for (int claim = 0; claim < 40; ++claim) claims.push_back(claim * 10.0 + (claim == 17 ? -6.5 : 0));
    for (const double claim : claims) paid.Add(On(claim), Day);
    ASSERT_EQ(paid.Runs().size(), PaidPeriods::Most);
    // The claim at 163.5 lies 3.5 days after 160, closer than any other: joined first; then the first ones, ten days
    // apart like the rest.
    EXPECT_THAT(Days(paid), AllOf(Contains(std::pair(160.0, 163.5)), Contains(std::pair(0.0, 70.0)),
                                  Contains(std::pair(180.0, 180.0))));
    for (const double claim : claims) EXPECT_TRUE(paid.Around(On(claim + 0.9), Day, Day)) << claim;
    // What is forbidden is no more than the claims and the gaps that the limit joined.
    int free = 0;
    for (double moment = 0; moment < 400; moment += 0.5) free += paid.Around(On(moment), Day, Day) == nullptr;
    EXPECT_GE(free, 800 - 3 * 40 - 2 * 74);
    EXPECT_TRUE(PaidPeriods::Parse(paid.Text()));
}

TEST(PaidPeriods, ADamagedRecordIsNoRecord) {
    const std::string run = "637907040000000000:637907904000000000";
    std::string tooMany;
    for (int each = 0; each <= static_cast<int>(PaidPeriods::Most); ++each)
        tooMany +=
            fmt::format("{}{}:{}", each ? "," : "", 637907040000000000 + each * 10, 637907040000000000 + each * 10);
    for (const std::string& text :
         std::vector<std::string>{"yes", "1:", ":1", "5:4", run + ",", run + "," + run, "1:2,2:3", tooMany,
                                  "9223372036854775807:9223372036854775807", "1:2 "}) {
        EXPECT_FALSE(PaidPeriods::Parse(text)) << text;
    }
    EXPECT_TRUE(PaidPeriods::Parse(""));
    EXPECT_TRUE(PaidPeriods::Parse(run + ",637908768000000000:637908768000000000"));
}

/// A reward's date under a key of the test's own: when it was last claimed, once a day.
const Stored<DateTime> LastClaim{"test_paid_claim", StoredRule::Period(Day)};
/// Up to when it is paid, by whole days: one claim may pay several.
const Stored<DateTime> PaidUntil{"test_paid_until", StoredRule::PaidUpTo(Day)};
/// When it is next due, a day after each claim.
const Stored<DateTime> NextDue{"test_paid_due", StoredRule::DueTime(Day).PaidOnce()};
/// The last date that a time server confirmed, which a clock set back cannot undercut.
DateTime confirmed;
/// Up to when it is paid, by a clock that never goes back before the date confirmed, which its claims are dated by.
const Stored<DateTime> PaidUntilConfirmed{"test_paid_until_confirmed", StoredRule::PaidUpTo(Day).JudgedBy([] {
                                              return std::max(StoredRule::Now(), confirmed);
                                          })};

class PaidDatesTest : public FrameTest {
protected:
    PaidDatesTest() {
        At(0);
        // The store outlives a test.
        confirmed = DateTime::MinValue();
        for (const Stored<DateTime>* date : {&LastClaim, &NextDue, &PaidUntil, &PaidUntilConfirmed}) {
            for (const std::string& key : {date->Key(), StoredKeys::PaidKey(date->Key())}) {
                if (CustomPlayerPrefs::HasKey(key)) CustomPlayerPrefs::DeleteKey(key);
            }
        }
    }
    // The game's clock is UTC, whatever the zone of the fixture's device.
    void At(double days) { deviceUtc = On(days); }
    static DateTime Now() { return StoredRule::Now(); }

    /// Claims the reward if it is due, as the game does.
    bool Claim(const Stored<DateTime>& date) {
        const bool isDue =
            &date == &NextDue ? Now() >= date.Get() : date.Get() == DateTime::MinValue() || Now() - date.Get() >= Day;
        if (isDue) date = &date == &NextDue ? Now() + Day : Now();
        return isDue;
    }
};

TEST_F(PaidDatesTest, AClockSentUpAStaircaseAndBackPaysNoDayTwice) {
    for (const Stored<DateTime>* date : {&LastClaim, &NextDue}) {
        const std::string what = date->Key();
        std::vector<double> paidOn;
        // Up three days one at a time, down three, up again; then up two, down two, up five, down five, up two.
        for (const double day : {0.0, 1.0, 2.0, 3.0, 0.0, 1.0, 2.0, 3.0, 2.0, 0.0, 5.0, 0.0, 2.0}) {
            At(day);
            if (Claim(*date)) paidOn.push_back(day);
        }
        EXPECT_THAT(paidOn, ElementsAre(0, 1, 2, 3, 5)) << what;
        // Back at the start, the days paid go by before the next is paid.
        At(0);
        EXPECT_FALSE(Claim(*date)) << what;
        At(5.5);
        EXPECT_FALSE(Claim(*date)) << what;
        At(6);
        EXPECT_TRUE(Claim(*date)) << what;
    }
}

TEST_F(PaidDatesTest, AClaimFarAheadOrADamagedRecordKeepsTheRewardWaitingForAPeriodAtMost) {
    for (const Stored<DateTime>* date : {&LastClaim, &NextDue}) {
        const std::string what = date->Key();
        At(2'900'000);  // In the year 9966.
        ASSERT_TRUE(Claim(*date)) << what;
        // Back at today, the period begins again.
        At(0);
        EXPECT_FALSE(Claim(*date)) << what;
        At(1);
        EXPECT_TRUE(Claim(*date)) << what;
        // Back at the claim far ahead, its day is paid.
        At(2'900'000.5);
        EXPECT_FALSE(Claim(*date)) << what;
        At(1.5);
        EXPECT_FALSE(Claim(*date)) << what;

        CustomPlayerPrefs::SetString(StoredKeys::PaidKey(date->Key()), "damaged");
        EXPECT_FALSE(Claim(*date)) << what << ": the date's own claim still holds";
        At(2);
        EXPECT_TRUE(Claim(*date)) << what;
    }
}

// Five days paid at once, then the clock sent back into them: each day goes by before it is paid again.
TEST_F(PaidDatesTest, AClaimOfSeveralPeriodsPaysNoneOfThemTwice) {
    const auto daysDue = [&] { return static_cast<int>((Now() - PaidUntil.Get()).TotalSeconds() / 86'400); };
    PaidUntil = Now();
    std::vector<int> paid;
    for (const double day : {6.5, 3.5, 5.0, 1.0, 7.0, 0.5, 7.9, 8.0}) {
        At(day);
        if (const int days = daysDue(); days > 0) {
            paid.push_back(days);
            PaidUntil = PaidUntil.Get() + TimeSpan::FromDays(days);
        }
    }
    EXPECT_THAT(paid, ElementsAre(6, 1, 1));
}

// Paid up to the day that a server confirmed, three days ahead of the device's clock: the days owed and the date that
// pays them are judged by one clock, so none is owed until a claim could pay it, and reading writes nothing.
TEST_F(PaidDatesTest, ADateJudgedByItsOwnClockOwesOnlyWhatAClaimByItCanPay) {
    const Stored<DateTime>& paidUntil = PaidUntilConfirmed;
    const auto daysDue = [&] {
        return static_cast<int>((paidUntil.Rule().JudgedAt() - paidUntil.Get()).TotalSeconds() / 86'400);
    };
    paidUntil = On(0);
    confirmed = On(3);
    paidUntil = On(3);
    std::vector<int> owed;
    for (const double day : {0.0, 1.0, 2.9, 0.0, 4.0}) {
        At(day);
        if (day == 4.0) confirmed = DateTime::MinValue();  // The server gone, and the device's clock beyond it.
        owed.push_back(daysDue());
        EXPECT_EQ(CustomPlayerPrefs::GetDateTime(paidUntil.Key()), On(3)) << "on day " << day;
    }
    EXPECT_THAT(owed, ElementsAre(0, 0, 0, 0, 1));
    paidUntil = On(4);
    EXPECT_EQ(paidUntil.Get(), On(4));
}

TEST_F(PaidDatesTest, ASaveWithoutARecordHasPaidItsDate) {
    // A claim half a day ahead, with no record, as a save from before the record holds it after the clock went back.
    CustomPlayerPrefs::SetDateTime(LastClaim.Key(), On(0.5));
    CustomPlayerPrefs::SetDateTime(NextDue.Key(), On(1.5));
    for (const Stored<DateTime>* date : {&LastClaim, &NextDue}) {
        At(0);
        EXPECT_FALSE(Claim(*date)) << date->Key();
        At(1.4);
        EXPECT_FALSE(Claim(*date)) << date->Key();
        At(1.5);
        EXPECT_TRUE(Claim(*date)) << date->Key();
    }
    // The minimum date is "never", whatever was paid before.
    LastClaim = DateTime::MinValue();
    EXPECT_EQ(LastClaim.Get(), DateTime::MinValue());
    EXPECT_THAT(Days(*PaidPeriods::Parse(CustomPlayerPrefs::GetString(StoredKeys::PaidKey(LastClaim.Key())))),
                ElementsAre(std::pair(0.5, 1.5)));
}

// An older version kept each date in the kind of the game's clock at the moment: UTC while the time server had
// answered, the device's local time while it had not, and joined claims by their digits. Read as the moments that
// they name, such a save, mid-period, pays nothing twice and waits no longer than the period, whatever the zone.
TEST_F(PaidDatesTest, ASaveOfAnOlderVersionWithLocalDatesPaysEachPeriodOnce) {
    const auto local = [](double days) { return std::to_string(On(days).ToLocalTime().ToBinary()); };
    const auto utc = [](double days) { return std::to_string(On(days).ToBinary()); };
    const double hour = 1.0 / 24;
    // Claimed online at 01:00, then again offline an hour before that by the device's clock, three hours east: by
    // their digits the local claim came last, and ends the run.
    const struct {
        const Stored<DateTime>* date;
        std::string stored;
        std::string record;
        double notYet;
        double due;
    } cases[] = {
        {&LastClaim, local(0), fmt::format("{}:{}", utc(hour), local(0)), 1 + hour - 0.001, 1 + hour},
        {&NextDue, local(1), fmt::format("{}:{}", utc(1 + hour), local(1)), 1 + hour - 0.001, 1 + hour},
        // A save from before the record: its date alone.
        {&LastClaim, local(0.25), "", 1.25 - 0.001, 1.25},
        {&NextDue, local(1.25), "", 1.25 - 0.001, 1.25},
    };
    for (const auto& [date, stored, record, notYet, due] : cases) {
        const std::string what = date->Key() + " " + record;
        CustomPlayerPrefs::SetString(date->Key(), stored);
        CustomPlayerPrefs::SetString(StoredKeys::PaidKey(date->Key()), record);
        for (const double day : {0.5, notYet}) {
            At(day);
            EXPECT_FALSE(Claim(*date)) << what << " on day " << day;
        }
        At(due);
        EXPECT_TRUE(Claim(*date)) << what;
        EXPECT_EQ(date->Get().Kind(), DateTimeKind::Utc) << what;
        At(due + 0.5);
        EXPECT_FALSE(Claim(*date)) << what;
        CustomPlayerPrefs::DeleteKey(date->Key());
        CustomPlayerPrefs::DeleteKey(StoredKeys::PaidKey(date->Key()));
    }
}

}  // namespace
