/*
 * Exercises the simulated phone around the game: calls into Java, popups, notifications and the
 * files that it keeps between runs. Many tests write a file into the phone's folder, restart the
 * phone so that it reads the file, and then look at what was shown, logged or left on disk. Time
 * is moved by hand through the clock, and something that falls due is handled when frames run
 * afterwards. Files are often read back after the phone has been destroyed, so that it can't
 * change them any more.
 */
#include "support/PhoneTest.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/input/Input.h"
#include "engine/storage/AtomicFile.h"
#include "phone/services/NotificationService.h"
#include "platform/core/QvActivity.h"
#include "platform/notifications/QvNotificationManager.h"
#include "support/Effort.h"

using namespace testing;

TEST_F(PhoneTest, RefusesCallsThatJavaWouldRefuse) {
    const JavaClass& activity = QvAndroidJavaSingletone<QvActivity>::Instance();
    EXPECT_EQ(activity.Name(), "com.qvlibset.QvActivity.QvActivity");
    // These three fail for different reasons: a name that matches no method, a missing argument,
    // and a number where text is expected.
    EXPECT_ANY_THROW(activity.CallStatic("QvActivityShowTost", {"text"}));
    EXPECT_ANY_THROW(activity.CallStatic("QvActivityShowToast"));
    EXPECT_ANY_THROW(activity.CallStatic("QvActivityShowToast", {1}));
}

TEST_F(PhoneTest, OnlyTheTopmostPopupTakesInputAndOnlyAWholeClickCounts) {
    std::vector<std::string> clicks;
    const auto show = [&](const std::string& label, bool isCancelable) {
        // The label is captured by value because the reference ends with this call, long before
        // the button is clicked.
        QvActivity::ShowPopup("Title", "Text", isCancelable, {{label, [&clicks, label] { clicks.push_back(label); }}},
                              true);
    };
    show("Bottom", false);
    show("Middle", true);
    show("Top", true);
    Tap("Top");
    // Top is closed by now, so the first press of Escape reaches Middle and cancels it. The
    // release lets the second press count as a new one, and that one reaches Bottom, which can't
    // be cancelled and must stay. Cancelling runs no click handler, so "Middle" never appears in
    // clicks.
    for (const bool isDown : {true, false, true}) {
        Input::SetKey(Key::Escape, isDown);
        RunFrames();
    }

    const Vector2 button = phone->GetScreen().Buttons().at(0).area.Center();
    // One drag starts on the button and ends in the corner, the other goes the opposite way.
    // Neither is a click, because press and release must both be on the button.
    for (const auto& [from, to] : {std::pair(button, Vector2(5)), {Vector2(5), button}}) {
        Input::PressPointer(from);
        Input::MovePointer(to);
        Input::ReleasePointer();
        RunFrames(4);
    }
    EXPECT_THAT(clicks, ElementsAre("Top"));
    Tap("Bottom");
    EXPECT_THAT(clicks, ElementsAre("Top", "Bottom"));
    EXPECT_FALSE(IsModal());
}

TEST_F(PhoneTest, NotificationsOutlastARunButAreShownOnlyIfDueDuringOne) {
    std::vector<std::string> shown;
    NotificationService::OnShow.Add([&](const NotificationService::Notification& each) { shown.push_back(each.body); });
    const auto schedule = [](const std::string& key, const std::string& body, double hours, int repeat = 1) {
        QvNotificationManager::ScheduleLocalNotification(key, "same id", "", "Title", body,
                                                         DateTime::UtcNow().AddHours(hours), repeat);
    };
    // All four share an id but not a key, and neither scheduling nor cancelling may confuse them:
    // the three gifts don't replace each other, and cancelling "quest" leaves them alone.
    schedule("gift", "missed", 1);
    schedule("gift", "once", 3);
    schedule("gift", "twice", 4, 2);
    schedule("quest", "cancelled", 3);
    QvNotificationManager::CancelAllLocalNotification("quest");

    // No frame runs between this and the restart, so the notification due after one hour falls due
    // while nothing is there to show it.
    clock.Advance(2 * 3600);
    RestartPhone();
    // The run covers hours 3 to 74. "once" is due at hour 3 and "twice" at hours 4 and 28. A third
    // showing would fall at hour 52, so the run is long enough to prove that the series stops
    // after two.
    for (int hour = 0; hour < 72; ++hour) {
        clock.Advance(3600);
        RunFrames();
    }
    EXPECT_THAT(shown, ElementsAre("once", "twice", "twice"));
    EXPECT_THAT(phone->GetScreen().Texts(), ElementsAre("Title\ntwice"));
}

TEST_F(PhoneTest, AFileThatCannotBeUsedIsSetAsideWithoutLosingOneSetAsideBefore) {
    const std::filesystem::path ledger = folder.Path() / "phone-purchases.json";
    for (const char* damaged : {R"({"orders": 5})", R"({"orders": 6})"}) {
        // Write returns something that is false on success, like an error code.
        ASSERT_FALSE(AtomicFile::Write(ledger, damaged));
        RestartPhone();
    }
    // A pipe would keep the phone from starting.
    mkfifo(ledger.c_str(), 0600);
    // Opening a pipe for reading normally blocks until somebody writes to it, so getting past this
    // line is already part of the check.
    RestartPhone();
    EXPECT_EQ(AtomicFile::Read(folder.Path() / "phone-purchases.damaged-1.json"), R"({"orders": 5})");
    EXPECT_EQ(AtomicFile::Read(folder.Path() / "phone-purchases.damaged-2.json"), R"({"orders": 6})");
    EXPECT_THAT(logged, HasLine("phone-purchases.json cannot be read (Not a regular file); it has been kept as "
                                "phone-purchases.damaged-3.json"));
}

TEST_F(PhoneTest, ASeriesFromTheFirstYearGoesOnFromItsNextDayWithoutBuildingTheDaysThatItMissed) {
    const std::filesystem::path file = folder.Path() / "phone-notifications.json";
    constexpr int Top = std::numeric_limits<int>::max();
    // Just the first entry has days left to show. The second has a negative count and the third a
    // count of 0, and both must be gone from the file afterwards. Stepping through the missed days
    // one by one would mean hundreds of thousands of steps.
    ASSERT_FALSE(AtomicFile::Write(file, fmt::format(R"([{{"key": "gift", "date": "01/01/0001 09:00:00", "repeat": {}}},
        {{"key": "quest", "date": "01/01/0001 09:00:00", "repeat": {}}},
        {{"key": "chest", "date": "01/01/0001 09:00:00", "repeat": 0, "body": "{}"}}])",
                                                     Top, std::numeric_limits<int>::min(), std::string(5000, 'x'))));
    RestartPhone();
    RunFrames();
    phone.reset();

    const auto kept = nlohmann::json::parse(AtomicFile::Read(file).value());
    ASSERT_EQ(kept.size(), 1u) << kept.dump();
    const LocalDateTime next =
        LocalDateTime::Parse(kept[0]["date"].get<std::string>(), DateTime::GeneralPattern).value();
    EXPECT_GT(next, DateTime::Now());
    EXPECT_LE(next, DateTime::Now().AddDays(1));
    // Each day that has passed uses up one repeat. A series begun on the 1st at 09:00 and read on
    // the 4th at noon goes on from the 5th at 09:00, four days after its start, with Top - 4
    // repeats left.
    const auto daysPassed = static_cast<int>((next - LocalDateTime::Of({1, 1, 1, 9})).TotalDays());
    EXPECT_EQ(kept[0]["repeat"], Top - daysPassed);
}

// The calendar ends on 9999-12-31: a series due then, or reached by a clock moved on ten thousand years, has no next
// day, and is over rather than moved to the same moment again and again.
TEST_F(PhoneTest, ASeriesWithNoDayLeftInTheCalendarIsOver) {
    const std::filesystem::path file = folder.Path() / "phone-notifications.json";
    std::vector<std::string> shown;
    NotificationService::OnShow.Add([&](const NotificationService::Notification& each) { shown.push_back(each.key); });
    for (const auto& [start, skip] :
         {std::pair(LocalDateTime::Of({9999, 12, 31, 23, 59, 59}), 1.0), {DateTime::Now(), 10'000 * 365.25 * 86400}}) {
        // In the second round this moves the clock backwards: its start was taken before the loop,
        // while the first round has left the clock at the calendar's end.
        clock.Advance((start - DateTime::Now()).TotalSeconds());
        ASSERT_FALSE(AtomicFile::Write(file, fmt::format(R"([{{"key": "gift", "date": "{}", "repeat": 2147483647}}])",
                                                         start.Format(DateTime::GeneralPattern))));
        RestartPhone();
        RunFrames();
        clock.Advance(skip);
        // More than one frame, because a series put back to the same moment would be shown again
        // in the next one.
        RunFrames(3);
        phone.reset();
        EXPECT_EQ(AtomicFile::Read(file), "[]") << start.Format(DateTime::GeneralPattern);
    }
    EXPECT_THAT(shown, ElementsAre("gift", "gift"));
}

TEST_F(PhoneTest, AFileOfNothingButBracketsIsSetAsideUnparsed) {
    const std::filesystem::path file = folder.Path() / "phone-games.json";
    // 16 << 20 is 16,777,216 brackets, each opening a list inside the one before, so parsing them
    // would mean nesting that deep.
    ASSERT_FALSE(AtomicFile::Write(file, std::string(16 << 20, '[')));
    RestartPhone();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_THAT(logged, HasLine("phone-games.json"));
}

TEST_F(PhoneTest, UnknownKeysAreReadInATimeThatGrowsWithTheirNumber) {
    // Each was once looked up among all those before it: 24,000 of them took a second, 100,000 twenty. Eight times as
    // many keys must take about eight times the processor's time, not sixty-four, however busy or slow the machine is.
    const std::filesystem::path file = folder.Path() / "phone-purchases.json";
    const auto secondsToRead = [&](int keys) {
        std::string ledger = R"({"owned": ["org.floefling.game.iap.noads"])";
        for (int key = 0; key < keys; ++key) ledger += fmt::format(R"(,"k{}":0)", key);
        ledger += "}";
        double least = std::numeric_limits<double>::infinity();
        // Other work on the machine can make a run slower but hardly faster, so the least of five
        // is the closest to the true cost. The file is written anew each time so that every
        // restart reads the same text.
        for (int run = 0; run < 5; ++run) {
            EXPECT_FALSE(AtomicFile::Write(file, ledger));
            const double started = Effort::ProcessorSeconds();
            RestartPhone();
            least = std::min(least, Effort::ProcessorSeconds() - started);
        }
        return least;
    };
    // The cost of a restart with no unknown keys is taken off both results, leaving the cost of
    // the keys alone.
    const double none = secondsToRead(0);
    const double few = secondsToRead(3'000) - none;
    const double many = secondsToRead(24'000) - none;
    // The limit of 24 lies between the ratio of 8 for linear time and 64 for quadratic time, with
    // almost a factor of three to spare on either side.
    EXPECT_LT(many, 24 * few) << few << " s for 3,000 keys, " << many << " s for 24,000";
    // Unknown keys alone don't make a file damaged, so it must not have been set aside.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "phone-purchases.damaged-1.json"));
}

TEST_F(PhoneTest, AFileOfMoreValuesOrBytesThanTheGameWritesIsSetAsideAndTheGameSaysSo) {
    std::string owned = R"({"owned": [)";
    for (int item = 0; item < 60'000; ++item) owned += R"("a",)";
    // Both texts are valid JSON and fail on size alone. The first holds 60,001 items against a
    // limit of 50,000; its last item is added here because every earlier one ends in a comma. The
    // second is an empty list with 2,097,152 spaces inside, which the two brackets take two bytes
    // over the limit.
    const std::pair<const char*, std::string> cases[] = {
        {"phone-purchases.json", owned + R"("a"]})"},
        {"phone-notifications.json", "[" + std::string(2 << 20, ' ') + "]"},
    };
    for (const auto& [name, text] : cases) {
        ASSERT_FALSE(AtomicFile::Write(folder.Path() / name, text));
        RestartPhone();
        const std::string stem = std::filesystem::path(name).stem().string();
        EXPECT_EQ(AtomicFile::Read(folder.Path() / (stem + ".damaged-1.json")), text) << name;
    }
    EXPECT_THAT(logged, HasLine("phone-purchases.json holds more than the game ever writes in it (at most 50000"));
    EXPECT_THAT(logged, HasLine("phone-notifications.json cannot be read (File too large: the game keeps at most "
                                "2097152 bytes in it)"));
}
