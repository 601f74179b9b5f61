/*
 * Checks what depends on passing time: timers, scheduled calls, changes of the time scale and the
 * clock set from a server. Timers are driven by hand with chosen steps, while the scheduler tests
 * run whole frames. Many tests collect calls in a string or a counter, so order and number are
 * compared at once. The clock tests swap the server's address in the settings for a local server
 * and move the device's clock themselves.
 */
#include <thread>

#include "engine/host/UserSettings.h"
#include "frame/FrameTest.h"
#include "frame/app/Scheduler.h"
#include "frame/app/TimeChecker.h"
#include "frame/app/TimeScaleController.h"
#include "frame/app/Timer.h"
#include "support/LoopbackServer.h"

using namespace testing;

namespace {

// Steps of 0.4 reach 0.4, 0.8 and 1.2: the third passes the end and raises the event set at 1, and
// only the fourth finishes, with OnFinished before the callback. The event at 1.1 lies past the
// duration and never comes, and a second Start while running is ignored along with its callback.
TEST(Timer, FinishesOneTickLate) {
    std::string calls;
    Timer timer(1);
    timer.OnUpdate = [&] { calls += "u"; };
    timer.OnFinished.Add([&] { calls += "F"; });
    timer.AddEvent("end", 1, [&] { calls += "e"; });
    timer.AddEvent("beyond", 1.1f, [&] { calls += "!"; });
    timer.Start([&] { calls += "C"; });
    timer.Start([&] { calls += "!"; });
    // The space added after each tick separates the ticks in the text; the fifth one is empty.
    for (int tick = 0; tick < 5; ++tick, calls += " ") timer.Update(0.4f);
    EXPECT_EQ(calls, "u u ue FC  ");
}

// Even with no duration a lap takes two ticks, one to reach the end and one to finish, so six
// ticks make three laps. The six after the pause add none.
TEST(Timer, ALoopRaisesItsEventEveryTimeAndCallsBackOnce) {
    int laps = 0, callbacks = 0;
    Timer timer(0, true);
    timer.OnFinished.Add([&] { ++laps; });
    timer.Start([&] { ++callbacks; });
    for (int tick = 0; tick < 6; ++tick) timer.Update(1);
    timer.Pause();
    for (int tick = 0; tick < 6; ++tick) timer.Update(1);
    EXPECT_EQ(std::pair(laps, callbacks), std::pair(3, 1));
}

TEST(Timer, ItsCallbackMayRestartReplaceOrDestroyIt) {
    auto timer = std::make_unique<Timer>(0, true);
    // The inner callback overwrites the timer that is running it, so Update must not rely on its
    // old state once a callback returns.
    timer->Start([&] { timer->Start([&] { *timer = Timer(0, true); }); });
    for (int tick = 0; tick < 4; ++tick) timer->Update(1);
    EXPECT_FALSE(timer->IsStarted()) << "the old timer's loop must not start the new one";

    // Here the timer is destroyed inside its own Update; the loop below ends because the pointer
    // is then null.
    timer->Start([&] { timer.reset(); });
    while (timer) timer->Update(1);
}

TEST(Timer, LoopUpdateCountsLapsToTheNearest) {
    // 2.6 over a duration of 1 rounds to 3 laps. A duration of 0, which cannot divide the time,
    // counts as one lap.
    for (const auto& [maxTime, expectedLaps] : {std::pair(1.0f, 3), std::pair(0.0f, 1)}) {
        int laps = 0;
        Timer timer(maxTime);
        timer.OnFinished.Add([&] { ++laps; });
        timer.Start();
        timer.LoopUpdate(2.6f);
        EXPECT_EQ(laps, expectedLaps);
    }
}

TEST(Timer, WritesClockText) {
    // 3725.9 s is 1 h, 2 min and 5 s, with the fraction dropped. Negative time shows as zero, and
    // 100 hours stop at 60.
    EXPECT_EQ(Timer::GetTimeHHMMSS(3725.9f), "01:02:05");
    EXPECT_EQ(Timer::GetTimeHHMMSS(-5), "00:00:00");
    EXPECT_EQ(Timer::GetTimeHHMMSS(100 * 3600), "60:00:00");
}

// The steps of 1 and 10 let one total tell how often each method ran.
struct Counter final : Component {
    void Count() { ++count; }
    void CountTen() { count += 10; }
    int count = 0;
};

class SchedulerTest : public FrameTest {
protected:
    Scheduler& scheduler = *Scheduler::Instance();
    Counter* counter = &Scene::Create("Counter").AddComponent<Counter>();
};

TEST_F(SchedulerTest, ACallComesOnceAndNeverAtOnceEvenFromAnotherThread) {
    std::thread([&] { scheduler.CallMethodWithDelay(counter, &Counter::Count, 0); }).join();
    // A task that throws is reported as a fault and does not keep the other tasks from running.
    scheduler.CallMethodWithDelay(
        counter, [] { throw std::runtime_error("broken"); }, 0);
    scheduler.UnscheduleTask(scheduler.CallMethodWithDelay(counter, &Counter::CountTen, 0));
    EXPECT_EQ(counter->count, 0);
    RunFrames(5);
    EXPECT_EQ(counter->count, 1);
    EXPECT_THAT(TakeFaults(), ElementsAre("broken"));
}

TEST_F(SchedulerTest, OnlyUnscaledTasksRunInAFreezeAndNoneForTheDestroyed) {
    Time::SetScale(0);
    scheduler.CallMethodWithDelay(counter, &Counter::Count, 0.5f, true);
    // Scaled time stands still at scale 0, so this is still pending when its target is destroyed,
    // and must not run once time moves again.
    scheduler.CallMethodWithDelay(
        counter, [] { FAIL(); }, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(counter->count, 1);
    Destroy(counter->GetObject());
    Time::SetScale(1);
    RunSeconds(1);
}

TEST_F(SchedulerTest, ARepeatingMethodIsRetimedPausedAndRemovedOnItsOwn) {
    scheduler.ScheduleMethod(counter, &Counter::Count);
    // Scheduling the same method again changes its interval instead of adding a second entry. In
    // one second Count runs at 0.3, 0.6 and 0.9 and CountTen at 0.9, which makes 13.
    scheduler.ScheduleMethod(counter, &Counter::Count, 0.3f);
    scheduler.ScheduleMethod(counter, &Counter::CountTen, 0.9f);
    RunSeconds(1);
    EXPECT_EQ(counter->count, 13);

    scheduler.UnscheduleMethod(counter, &Counter::CountTen);
    scheduler.PauseAllMethodForTarget(counter);
    RunSeconds(1);
    scheduler.UnpauseAllMethodForTarget(counter);
    RunSeconds(0.85f);
    // The 0.1 s left over plus 0.85 s make 0.95 s, enough for three more calls. Without the
    // remainder there would be two, and a total of 15.
    EXPECT_EQ(counter->count, 16) << "the tenth of a second from before the pause counts";
}

class TimeScaleTest : public FrameTest {
protected:
    // The controller is a plain member that no scene updates, so each frame is followed by its
    // Update.
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            controller.Update();
        }
    }

    TimeScaleController controller;
};

TEST_F(TimeScaleTest, ARampToZeroEndsAndItsCallbackMayAskForTheNext) {
    // The ramp must still advance as the scale nears 0, or its callback would never come.
    controller.SetTimeScaleDesc({.resultTimeScale = 0, .duration = 0.2f}, [&] {
        EXPECT_EQ(Time::Scale(), 0);
        controller.SetTimeScaleDesc({.resultTimeScale = 2}, nullptr);
    });
    Run(6);
    EXPECT_NEAR(Time::Scale(), 0.5f, 1e-4f);
    Run(9);
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(TimeScaleTest, APriorityOutlastsItsRampUntilItIsForced) {
    controller.SetTimeScaleDesc({.priority = 2, .resultTimeScale = 0.25f}, nullptr);
    Run(1);
    controller.SetTimeScaleDesc({.priority = 1}, [] { FAIL() << "refused"; });
    Run(1);
    EXPECT_EQ(Time::Scale(), 0.25f);

    // Dropped by the forced request before any Update, so neither its scale nor its callback takes
    // effect. Force wins here despite the lower default priority.
    controller.SetTimeScaleDesc({.priority = 2, .resultTimeScale = 0}, [] { FAIL() << "replaced"; });
    controller.SetTimeScaleDesc({.isForced = true}, nullptr);
    Run(1);
    EXPECT_EQ(Time::Scale(), 1);
}

class TimeCheckerTest : public FrameTest {
protected:
    // Runs once all members exist, so the server already has an address. The checker, declared
    // after the server, is also destroyed before it.
    TimeCheckerTest() { UserSettings::Set("time.serverAddress", server.Address()); }

    // Whatever the reply, the callback must come exactly once.
    void Check(LoopbackServer::Reply reply) {
        int calls = 0;
        server.Answer(std::move(reply));
        checker.CheckServerTime([&] { ++calls; });
        AwaitAnswers();
        EXPECT_EQ(calls, 1);
    }

    const LoopbackServer::Reply good{200, R"("2026-06-01T08:00:00.250Z")"};
    const DateTime serverTime = DateTime::Of({2026, 6, 1, 8, 0, 0, 250});
    LoopbackServer server;
    TimeChecker checker;
};

TEST_F(TimeCheckerTest, AReplyPutsTheClockOnTheServersTime) {
    // UTC whether or not the server has answered: the device's zone, three hours east, moves nothing.
    EXPECT_EQ(checker.CurrentTime().ToBinary(), deviceUtc.ToBinary());
    Check(good);
    deviceUtc = deviceUtc.AddMinutes(5);

    EXPECT_EQ(server.Requests().at(0).target, fmt::format("/v1/info/time?build={}", Application::Version()));
    EXPECT_EQ(checker.CurrentTime().ToBinary(), serverTime.AddMinutes(5).WithKind(DateTimeKind::Utc).ToBinary());
    // The stored date stays at the moment the server gave; only the current time moves on with the
    // device's clock.
    EXPECT_EQ(TimeChecker::LastRealUtcDate.Get().ToBinary(), serverTime.WithKind(DateTimeKind::Utc).ToBinary());
}

TEST_F(TimeCheckerTest, AnyFailureReturnsToTheDevicesClockAndStoresNothing) {
    const LoopbackServer::Reply failures[] = {
        {500, R"("2040-06-01T08:00:00.250Z")"}, {200, ""},      {200, "12"}, {200, "null"},
        {200, R"("2040-06-01 08:00")"},         {200, "<html>"}};
    for (const auto& failure : failures) {
        // A good reply first, so that each failure has a server time to give up and a stored date
        // to leave alone. The dates in 2040 would show if a refused body were used.
        Check(good);
        Check(failure);
        EXPECT_EQ(checker.CurrentTime().ToBinary(), DateTime::UtcNow().ToBinary()) << failure.body;
        EXPECT_EQ(TimeChecker::LastRealUtcDate.Get(), serverTime) << failure.body;
    }
}

TEST_F(TimeCheckerTest, ASilentServerIsGivenUpOn) {
    // The body is valid but held back for a minute; the checker has to give up by itself and still
    // call back.
    Check({200, good.body, std::chrono::seconds(60)});
    EXPECT_FALSE(checker.IsServerTimeReceived());
    EXPECT_EQ(TimesLogged("Can't receive server time"), 1);
}

}  // namespace
