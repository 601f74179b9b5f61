/*
 * Runs the game from launch to menu and checks the order of its milestones, which the fixture
 * writes into the trace as text. Because popups, sounds, requests and milestones share that trace,
 * a test can count them or wait for one by name. Stored flags decide which steps of the launch
 * appear, so they are set before the game runs up to the point in question. Later tests cover
 * leaving and returning, deleted data and the debug overlay.
 */
#include "app/ConsentGate.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/DebugGui.h"
#include "engine/scene/Templates.h"
#include "frame/app/GameManager.h"
#include "gui/core/GUIManager.h"
#include "gui/core/GUIPopup.h"
#include "harness/GameTest.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/privacy/QvPrivacyManager.h"
#include "services/age/AgePopup.h"

namespace {

class GameManagerTest : public GameTest {
protected:
    GameManagerTest() {
        GameManager::OnGameLoaded.Add([] { Trace::Write("game loaded"); });
        GameManager::OnGameStart.Add([] { Trace::Write("game start"); });
        GameManager::OnApplicationStop.Add([] { Trace::Write("game stop"); });
    }

    void ReturnToTheMenu() {
        // These three flags skip the consent, the story and the subscription offer, so they have
        // to be in place before the run to the menu.
        ConsentGate::IsGDPRPassed = true;
        StatisticsManager::IsStoryShown = true;
        CustomPlayerPrefs::SetBool("is_first_launch_subscription", false);
        Until("state MainMenu");
    }
};

struct ConsentCase {
    const char* name;
    GDPRTestGroup group;
    const char* analyticsEvent;
    // Labels of the buttons to tap, in order. The word "teen" is no label but raises the age event
    // directly.
    std::vector<std::string> answers;
};

// Found by googletest, which then names the case in its messages instead of dumping its bytes.
void PrintTo(const ConsentCase& consent, std::ostream* out) {
    *out << consent.name;
}

class ConsentGateTest : public GameManagerTest, public testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentGateTest, TheGameLoadsAfterTheLastAnswerOfItsGroup) {
    ConsentGate::CurrentGDPRGroup = GetParam().group;
    for (const std::string& answer : GetParam().answers) {
        Wait(2);
        // Checked before each answer, the last included, so a game that loads one step early fails
        // and the message names the step.
        ASSERT_EQ(Trace::Count("game loaded"), 0) << "before " << answer;
        answer == "teen" ? AgePopup::OnAgeSelected(false) : Tap(answer);
    }
    Wait(1);
    EXPECT_EQ(Trace::Count("game loaded"), 1);
    EXPECT_TRUE(Trace::Find(GetParam().analyticsEvent));
    EXPECT_TRUE(ConsentGate::IsGDPRPassed);
}

// Within the same group the age decides the length: an adult has to accept once more, a teen is
// done after the age.
INSTANTIATE_TEST_SUITE_P(
    , ConsentGateTest,
    testing::Values(
        ConsentCase{"Usual", GDPRTestGroup::Usual, "test_group_gdpr", {"ACCEPT", "Deny"}},
        ConsentCase{"Adult", GDPRTestGroup::WithAgePopup, "test_group_gdpr_age_popup", {"ACCEPT", "Enter", "ACCEPT"}},
        ConsentCase{"Teen", GDPRTestGroup::WithAgePopup, "test_group_gdpr_age_popup", {"ACCEPT", "teen"}},
        ConsentCase{"AgeOnly", GDPRTestGroup::OnlyAgePopup, "test_group_age_popup", {"Enter"}}));

// The float type matters: 0.33f is slightly above the double 0.33, so comparing with double limits
// would put both edge values in the next group.
TEST(ConsentGate, TheThresholdsBelongToTheLowerGroup) {
    EXPECT_EQ(ConsentGate::GroupFor(0.33f), GDPRTestGroup::Usual);
    EXPECT_EQ(ConsentGate::GroupFor(0.66f), GDPRTestGroup::WithAgePopup);
    EXPECT_EQ(ConsentGate::GroupFor(0.661f), GDPRTestGroup::OnlyAgePopup);
}

TEST_F(GameManagerTest, AReturningPlayerGoesStraightInAndEveryManagerHasItsData) {
    ReturnToTheMenu();
    Wait(10);
    EXPECT_EQ(Trace::Count("test_group"), 0);
    EXPECT_EQ(StatisticsManager::SessionsCount(), 1);
    for (const Transform* improvised : InternalSingleton::SceneSingleton::AutocreateRoot().Children()) {
        const std::string& name = improvised->GetObject().Name();
        // A manager under this root was created on demand. If a template exists for its name, it
        // was asked for too early and lacks the template's data.
        EXPECT_FALSE(Templates::Load("managers/" + name)) << name << " was asked for before its template was loaded";
    }
}

TEST_F(GameManagerTest, TheFirstSubscriptionOfferLeadsToTheGameAndALaterOneDoesNot) {
    ConsentGate::IsGDPRPassed = true;
    StatisticsManager::IsStoryShown = true;
    Until("game loaded");
    EXPECT_EQ(Trace::Count("game start"), 0);
    CustomPlayerPrefs::SetBool("is_first_launch_subscription", false);
    ASSERT_TRUE(Trace::Find("popup show SubscriptionFoolishFull"));
    Wait(2);
    GUIPopup& offer = *GUIManager::ActivePopup();
    // The same hide event twice stands for the first offer and a later one. Only the first may
    // start the game.
    for (int i = 0; i < 2; ++i) GUIPopup::OnPopupHide(offer);
    EXPECT_EQ(Trace::Count("game start"), 1);
}

TEST_F(GameManagerTest, AnOfflineFirstLaunchTellsTheStoryAndNoticesTheNetworkLater) {
    ConsentGate::IsGDPRPassed = true;
    Launch();
    Http::SetOffline(true);
    Until("game loaded");
    Wait(1);
    // The sum is zero only if neither has happened: the story is running, with no start and no
    // popup yet.
    EXPECT_EQ(Trace::Count("game start") + Trace::Count("popup show"), 0);
    Until("game start", 120);
    EXPECT_TRUE(StatisticsManager::IsStoryShown);

    const int timeRequests = Trace::Count("http GET /v1/info/time");
    Http::SetOffline(false);
    Wait(1);
    EXPECT_TRUE(GameManager::IsNetworkAvailable());
    // Exactly one new time request, sent because the network came back.
    EXPECT_EQ(Trace::Count("http GET /v1/info/time"), timeRequests + 1);
}

TEST_F(GameManagerTest, ReportsTheTimeInFrontAndAwayButNeverANegativeOne) {
    ReturnToTheMenu();
    Frame();
    // True comes with the time spent in front, reported on leaving; false comes with the time
    // spent away, reported on return. Rounding to whole seconds hides the odd frame.
    const auto log = [](bool isAway, TimeSpan span) { Trace::Write("suspend {} {:.0f}", isAway, span.TotalSeconds()); };
    GameManager::OnGameSuspend.Add(log);
    Wait(3);
    Minimise();
    EXPECT_EQ(Trace::Count("game stop"), 1);
    Skip(5);
    Restore();
    EXPECT_FALSE(Trace::Find("suspend false")) << "it waits for the end of the frame";
    Until("suspend true 3");
    Until("suspend false 5");

    Minimise();
    // The clock is set back by a minute while the game is away, and the report must stop at 0.
    Skip(-60);
    Restore();
    Until("suspend false 0");
    Quit();
    // Two minimises and the quit.
    EXPECT_EQ(Trace::Count("game stop"), 3);
}

TEST_F(GameManagerTest, DeletedPersonalDataFreezesTheGameForGood) {
    ReturnToTheMenu();
    Wait(2);
    QvPrivacyManager::OnPersonalDataDeletingDetect();
    // Neither a change of time scale nor a swipe may have any effect from here on.
    GameManager::ChangeTimeScale(0.5f, 0, {}, 0, true);
    Swipe({540, 900}, {540, 400}, 0.3);
    Wait(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Trace::Count("state Aiming"), 0);
}

TEST_F(GameManagerTest, ARightClickOpensTheOverlayOnlyInDevelopment) {
    const auto rightClickShowsFrameRate = [&] {
        // Press and release get a frame each, so that the next call counts as a new click.
        for (const bool isDown : {true, false}) {
            Input::SetKey(Key::RightMouseButton, isDown);
            Frame();
        }
        return std::ranges::count(DebugGui::Controls(), "60 fps", &DebugGui::Control::text) == 1;
    };
    ReturnToTheMenu();
    // With time stopped the overlay must still read 60, so the rate cannot come from scaled time.
    Time::SetScale(0);
    EXPECT_FALSE(rightClickShowsFrameRate());
    Application::SetDevelopment(true);
    EXPECT_TRUE(rightClickShowsFrameRate());
    // A second click closes the overlay again.
    EXPECT_FALSE(rightClickShowsFrameRate());
}

}  // namespace
