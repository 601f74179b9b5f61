/*
 * Checks the platform managers in both directions: the calls they make to the Java side, read back
 * as text, and the callbacks they raise for answers, focus, network changes and shares. TakeCalls
 * returns the recorded calls and empties the record, so a test can compare one step at a time.
 * Managers and their settings are reached through static members, so tests prepare settings first
 * and then make the call that reads them.
 */
#include "app/support/PhoneTest.h"
#include "engine/host/Clipboard.h"
#include "engine/host/UserSettings.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "phone/PhoneSwitches.h"
#include "platform/adverts/QvAdmobManager.h"
#include "platform/adverts/QvAdmobSettings.h"
#include "platform/adverts/QvIronSourceManager.h"
#include "platform/adverts/QvTapdaqManager.h"
#include "platform/adverts/QvTapjoyManager.h"
#include "platform/analytics/QvAppsflyerManager.h"
#include "platform/analytics/QvFacebookManager.h"
#include "platform/analytics/QvFirebaseManager.h"
#include "platform/analytics/QvFirebaseSettings.h"
#include "platform/analytics/QvTenjinManager.h"
#include "platform/application/QvApplicationStateRegister.h"
#include "platform/application/QvInternetReachabilityManager.h"
#include "platform/application/QvSystemPopupManager.h"
#include "platform/core/QvActivity.h"
#include "platform/notifications/QvNotificationManager.h"
#include "platform/privacy/QvPrivacyManager.h"
#include "platform/sharing/QvSharingManager.h"
#include "platform/vibration/QvVibrationManager.h"
#include "platform/vibration/QvVibrationSettings.h"

using namespace testing;
using Bridges = PhoneTest;

TEST_F(Bridges, AnswersKeepTheirDelayInRealTime) {
    Time::SetScale(0);
    std::vector<std::string> heard;
    // The delays run from longest to shortest, so the order of answers comes from the delay and
    // not from the order of the calls.
    for (const float delay : {0.05f, 0.0f, -1.0f}) {
        const Callback<const std::string&, int, bool> hear = [&heard, delay](const std::string& text, int number,
                                                                             bool flag) {
            heard.push_back(fmt::format("{}: {} {} {}", delay, text, number, flag));
        };
        QvAndroidJavaCallback::ProxyCallback(hear, delay).As<Proxy>()->OnCallback({"a", 2, true});
    }
    // A negative delay answers inside OnCallback. Zero still waits for a frame, and 0.05 needs
    // later ones; with the time scale at zero, that wait can only be on the real clock.
    EXPECT_THAT(heard, ElementsAre("-1: a 2 true"));
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre(_, "0: a 2 true"));
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre(_, _, "0.05: a 2 true"));
}

TEST_F(Bridges, CallsHaveTheShapeThatTheJavaSideExpects) {
    using Lines = std::vector<std::string>;
    // Each lambda captures nothing and so converts to a plain function pointer; what a case needs
    // beyond its arguments is set through the settings instances. In the first case a refusal goes
    // to Appsflyer, Firebase and Tenjin as true and to the other four as false.
    const std::vector<std::pair<void (*)(), Lines>> cases{
        {[] { QvPrivacyManager::SetUserConsent(false); },
         {"QvAppsflyerSetUserConsent(true)", "QvFirebaseSetUserConsent(true)", "QvTenjinManagerSetUserConsent(true)",
          "QvTapjoySetUserConsent(false)", "QvAdmobSetUserConsent(false)", "QvTapdaqSetUserConsent(false)",
          "QvIronSourceSetUserConsent(false)"}},
        {[] {
             // Widening 0.0002f to double keeps the rounding of the float, which is why the
             // expected text has 0.000199999994947575. The text value goes out without quotes and
             // true is written as True.
             QvFirebaseManager::LogEvent(
                 "a", {{"placement", "Revive"}, {"count", 3}, {"won", true}, {"revenue", double{0.0002f}}});
         },
         {R"(QvFirebaseLogEventParams("a", "{\"placement\": Revive,\"count\": 3,\"won\": True,)"
          R"(\"revenue\": 0.000199999994947575}"))"}},
        {[] { QvAppsflyerManager::LogEvent("a"); }, {R"(QvAppsflyerLogRichEvent("a", 1, ["af_param_1"], [""]))"}},
        {[] { QvAppsflyerManager::LogPurchase("name", "USD", "1", "id", "data", "signature", "key"); },
         {R"(QvAppsflyerLogPurchase("key", "signature", "data", "USD", "1"))"}},
        {[] { QvTenjinManager::LogEvent("a", ""); }, {R"(QvTenjinManagerLogEvent("a"))"}},
        {[] { QvTenjinManager::LogRevenue("name", "USD", 1, "2"); },
         {R"(QvTenjinManagerCompleteTransaction("name", "USD", 1, "2"))"}},
        {[] { QvFacebookManager::LogEvent("a", 0); }, {R"(QvFacebookLogEvent("a", 0, 0, null, null))"}},
        {[] {
             QvFacebookManager::LogEventWithoutValue("a", {{"k", "v"}});
         },
         {R"(QvFacebookLogEventWithEmptyValue("a", 1, ["k"], ["v"]))"}},
        {[] { QvFacebookManager::GetCurrentUserToken(); }, {}},
        {[] { QvTapjoyManager::LogEvent("a"); }, {R"(QvTapjoyLogEvent("a", null, null, null))"}},
        {[] { QvTapjoyManager::LogEvent("a", "b", "", {}, 4); }, {R"(QvTapjoyLogEvent("a", "b", "", null, 4))"}},
        {[] {
             QvAdmobManager::SetPositionType(BannerPosition::TopLeft);
             QvAdmobManager::Resize(BannerSize::kGADAdSizeFluidType);
         },
         {"QvAdmobSetPosition(2)", "QvAdmobResize(8, 1)"}},
        {[] {
             // The two device lists are joined in this order into one array. The expected lines
             // also fix the sequence: callbacks first, then test devices, then the init call.
             QvAdmobSettings::Instance().androidTestDevices = {"A"};
             QvAdmobSettings::Instance().androidAdditionalTestDevicesIds = {"B"};
             QvAdmobManager::Initialize();
         },
         {"QvAdmobRegisterCallbacks(proxy, proxy)", R"(QvAdmobSetTestDevicesIDs(true, ["A", "B"]))",
          R"(QvAdmobInit("", "", 0, 1))"}},
        {[] {
             // Only the base name of the icon path goes over, without folder or extension, and the
             // date is written month first with a 24-hour clock.
             QvNotificationManager::ScheduleLocalNotification("key", "id", "a/b/icon.png", "title", "body",
                                                              DateTime::Of({2027, 3, 4, 17, 6, 7}), 1);
         },
         {R"(QvNotificationScheduleLocalNotification("key", "id", "icon", "title", "body", "03/04/2027 17:06:07", 1))"}},
        {[] {
             // Buttons go into three slots by their index. Two of them claim Neutral and the later
             // one, "new", keeps the slot; index 7 has no slot and is dropped. Unfilled slots are
             // sent as null.
             QvActivity::ShowPopup(
                 "t", "m", false,
                 {{"old", {}, ButtonIndex::Neutral}, {"new", {}, ButtonIndex::Neutral}, {"lost", {}, ButtonIndex{7}}},
                 true);
         },
         {R"(QvActivityShowPopup("t", "m", false, [null, null, "new"], null, null, proxy, true))"}},
        {[] { QvActivity::ShowPopup("t", "m", true, {}, false); },
         {R"(QvActivityShowPopup("t", "m", true, [null, null, null], null, null, null, false))"}},
        {[] {
             // Emptied so that the last two arrays of the init call are empty whatever defaults
             // are configured.
             QvFirebaseSettings::Instance().defaultValues.clear();
             QvFirebaseManager::Initialize();
         },
         {"QvFirebaseInit(3600, false, proxy, 0, [], [])"}},
    };
    // Whole lists are compared, so an extra call fails as well as a missing one, and taking the
    // calls leaves nothing over for the next case.
    for (const auto& [call, expected] : cases) {
        call();
        EXPECT_EQ(TakeCalls(), expected);
    }
}

TEST_F(Bridges, AnSdkStartedBeforeConsentEndsTheGameAndNoKeyIsRecorded) {
    const auto initializers = {QvAdmobManager::Initialize,      QvAppsflyerManager::Initialize,
                               QvFacebookManager::Initialize,   QvFirebaseManager::Initialize,
                               QvIronSourceManager::Initialize, QvTapdaqManager::Initialize,
                               QvTapjoyManager::Initialize,     QvTenjinManager::Initialize};
    for (const auto initialize : initializers) {
        initialize();
        EXPECT_TRUE(Application::IsQuitRequested());
        // Clears the quit request, so that each manager has to raise its own and cannot pass on
        // the one before.
        Application::Reset();
    }
    EXPECT_THAT(logged, AllOf(SizeIs(8), Each("You should call SetUserConsent method before Initialize!")));
    EXPECT_THAT(TakeCalls(), IsEmpty());

    for (const char* key : {"admob.appKey", "appsflyer.devKey", "facebook.clientToken", "ironSource.appKey",
                            "tapdaq.key", "tapjoy.appKey", "tenjin.apiKey"}) {
        UserSettings::Set(key, "secret-1234");
    }
    QvPrivacyManager::SetUserConsent(false);
    for (const auto initialize : initializers) initialize();
    EXPECT_FALSE(Application::IsQuitRequested());
    // Eight managers run but seven keys are set, as Firebase has none in the list. Each key is
    // recorded as four stars and its last four characters, so "secret-1234" appears as "****1234".
    EXPECT_THAT(TakeCalls(), AllOf(Contains(HasSubstr("\"****1234\"")).Times(7), Not(HasLine("secret"))));
}

TEST_F(Bridges, RemoteValuesAreTheDefaultsUnderTheOverrides) {
    std::vector<RemoteConfigFetchStatus> fetches;
    // The override has to be in place before the fetch. It makes InterstitialDelay 5, while
    // InterstitialMatchDelay, which has none, reads its default of 3 and an unknown name reads as
    // false.
    PhoneSwitches::Set("remote.InterstitialDelay", "5");
    QvFirebaseManager::SetUserConsent(true);
    QvFirebaseManager::Initialize();
    // Added after Initialize and still in time, because the result of the fetch arrives with a
    // frame.
    QvFirebaseManager::OnRemoteConfigDidFetch.Add([&](RemoteConfigFetchStatus status) { fetches.push_back(status); });
    RunFrames();
    EXPECT_THAT(fetches, ElementsAre(RemoteConfigFetchStatus::Success));
    EXPECT_EQ(QvFirebaseManager::GetRemoteSettingsInt("InterstitialDelay"), 5);
    EXPECT_EQ(QvFirebaseManager::GetRemoteSettingsFloat("InterstitialMatchDelay"), 3);
    EXPECT_FALSE(QvFirebaseManager::GetRemoteSettingsBool("Unknown"));
}

TEST_F(Bridges, VibrationNeedsTheSwitchAndAPreset) {
    auto& presets = QvVibrationSettings::Instance().vibrationSettingsList;
    // Appended behind the preset that the list already has for this type. The expected call
    // carries 35 and 200 and not 1 and 1, so the first match is the one used.
    presets.push_back({VibrationType::ImpactHeavy, 1, 1});
    std::erase_if(presets, [](const AndroidVibrationPreset& preset) { return preset.type == VibrationType::Alert; });
    // None and the now missing Alert make no call, and Pop is stopped by the switch below, so one
    // call remains from four attempts.
    for (const auto type : {VibrationType::None, VibrationType::Alert, VibrationType::ImpactHeavy})
        QvVibrationManager::PlayVibration(type);
    QvVibrationManager::SetVibrationEnabled(false);
    QvVibrationManager::PlayVibration(VibrationType::Pop);
    EXPECT_THAT(TakeCalls(), ElementsAre("QvVibrationManagerPlayVibration(35, 200, false)"));
}

TEST_F(Bridges, TheBackgroundIsReportedWithoutAFrameAndNotForALossOfFocus) {
    std::vector<bool> reports;
    QvApplicationStateRegister::Initialize();
    QvApplicationStateRegister::OnApplicationEnteredBackground.Add(
        [&](bool isBackground) { reports.push_back(isBackground); });
    // Losing focus must report nothing, even after frames have run. Minimising is then checked
    // with no frame in between, since the report has to come from inside SetMinimised.
    Application::SetFocused(false);
    RunFrames();
    Application::SetMinimised(true);
    EXPECT_THAT(reports, ElementsAre(true));
    Application::SetMinimised(false);
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(Bridges, VisibilityIsAskedForWhenTheFirstListenerComes) {
    // The unary plus makes these function pointers, values that can be given again to Remove to
    // name the same listener.
    constexpr auto first = +[](bool) {};
    constexpr auto second = +[](bool) {};
    // Drains the record, so each count covers only the time since the count before it.
    const auto registrations = [this] {
        return std::ranges::count(TakeCalls(), "QvActivitySetCallbackChangeVisibleState(proxy)");
    };
    QvActivity::OnChangeVisibleState.Add(first);
    QvActivity::OnChangeVisibleState.Add(second);
    EXPECT_EQ(registrations(), 1);
    QvActivity::OnChangeVisibleState.Remove(first);
    QvActivity::OnChangeVisibleState.Remove(second);
    EXPECT_EQ(registrations(), 0);
    // Once the list has become empty, the next listener is a first one again and registers anew.
    QvActivity::OnChangeVisibleState.Add(second);
    EXPECT_EQ(registrations(), 1);
}

TEST_F(Bridges, ReachabilityIsReportedOnWakingAndThenOnChangesEvenWhilePaused) {
    std::vector<bool> reports;
    QvInternetReachabilityManager::OnInternetReachabilityChanged.Add(
        [&](NetworkReachability value) { reports.push_back(value != NetworkReachability::NotReachable); });
    // The listener is added before this call, so that it is there for the first report.
    QvInternetReachabilityManager::Instance();
    Time::SetScale(0);
    RunSeconds(4);
    Http::SetOffline(true);
    // Going offline is noticed with a lag: 1.5 seconds later there is no report yet, and it
    // arrives within the next four. The stopped time scale must not hold it back.
    RunSeconds(1.5f);
    EXPECT_THAT(reports, ElementsAre(true));
    RunSeconds(4);
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(Bridges, SharingCarriesAnyTextAndEndsExactlyOnce) {
    std::vector<std::string> ends;
    QvSharingManager::OnShareComplete.Add([&] { ends.push_back("complete"); });
    QvSharingManager::OnShareDismiss.Add([&] { ends.push_back("dismiss"); });
    // Text and address are joined by one space, and the characters beyond ASCII have to reach the
    // clipboard unchanged.
    QvSharingManager::ShareAll("Fling é🐧", "https://game.invalid");
    Tap("Copy");
    EXPECT_EQ(Clipboard::Text(), "Fling é🐧 https://game.invalid");
    QvSharingManager::ShareAll("Fling", "", JavaBytes{1});
    // Escape closes the second share, which counts as a dismissal, while the copy above counted as
    // completion. Each share adds one entry.
    Input::SetKey(Key::Escape, true);
    RunFrames(5);
    EXPECT_THAT(ends, ElementsAre("complete", "dismiss"));

    // Drops the calls left by the shares above, so that the last comparison sees OpenService
    // alone.
    TakeCalls();
    // The scheme is matched with its case, so the capital letter is enough for a refusal, and a
    // refused address makes no call.
    EXPECT_FALSE(QvSharingManager::OpenService("Instagram://user"));
    EXPECT_TRUE(QvSharingManager::OpenService("instagram://user"));
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(QvSharingOpenInstagramLink("instagram://user"))"));
}

TEST_F(Bridges, ASystemPopupsCallbackRunsOnce) {
    int runs = 0;
    const std::string name = QvSystemPopupManager::CheckCallback([&] { ++runs; });
    // The empty name matches no callback, the first use of the real name runs it, and the second
    // finds it already spent.
    for (const std::string& called : {std::string(), name, name}) QvSystemPopupManager::PopUpManagerCallback(called);
    EXPECT_EQ(runs, 1);
}
