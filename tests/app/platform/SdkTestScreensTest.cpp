/*
 * Runs one parameterised test per row of a table. A row names the SDK screen the game starts on,
 * the user setting that holds its key, and the buttons to tap with the trace line awaited after
 * each. The test sets the key, waits for its masked form, then works through the steps in order.
 */
#include "engine/host/UserSettings.h"
#include "harness/GameTest.h"

namespace {

struct Visit {
    std::string sdk;
    std::string keySetting;
    /// A button to tap, and the trace line that follows.
    std::vector<std::pair<std::string, std::string>> steps;
};

// GoogleTest finds this by argument type, so a failing row is reported by its SDK name.
void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.sdk;
}

const Visit Visits[] = {
    {"Admob",
     "admob.appKey",
     {{"Initialize", "QvAdmobInit(\"****1234\""},
      {"Show Banner", "banner loaded(true)"},
      {"Hide Banner", "QvAdmobHideBanner"}}},
    {"Appsflyer",
     "appsflyer.devKey",
     {{"Initialize", "QvAppsflyerInit(\"****1234\""},
      {"Send Purchase = 0.66$", R"(["com.some.id", "USD", "0.99", "1"])"}}},
    {"Facebook",
     "facebook.appID",
     {{"Facebook Login", "QvFacebookIsLogin() -> true"},
      {"Send Purchase = 0.66$", "QvFacebookLogPurchase(0.66, \"USD\", 1"},
      {"Facebook Logout", "QvFacebookIsLogin() -> false"}}},
    {"IronSource",
     "ironSource.appKey",
     {{"Initialize", "QvIronSourceInit(\"****1234\")"}, {"Show Video", "video dismissed(true)"}}},
    {"Tapdaq",
     "tapdaq.key",
     {{"Initialize", "QvTapdaqIsInterstitialAvailable() -> true"}, {"Show Interstitial", "promo presented(true)"}}},
    {"Tapjoy", "tapjoy.appKey", {{"Initialize", "offerwall initialised(true)"}}},
    {"Tenjin", "tenjin.apiKey", {{"Send Event = TEST", R"(QvTenjinManagerLogEventWithParam("TEST", "054"))"}}},
};

class SdkTestScreens : public GameTest, public testing::WithParamInterface<Visit> {
protected:
    SdkTestScreens() : GameTest({.options = {.sdkTest = GetParam().sdk}}) {}
};

TEST_P(SdkTestScreens, ShowOnlyTheEndOfTheKeyAndReachTheSdk) {
    UserSettings::Set(GetParam().keySetting, "secret-1234");
    Wait(1);
    // One ACCEPT may be followed by another, so the screen is read afresh after each tap.
    while (ScreenContents::Read().FindControl("ACCEPT")) {
        Tap("ACCEPT");
        Wait(0.5);
    }
    UntilShown("= ****1234");
    // Only the last four characters of "secret-1234" may appear, so "secret" on the screen means
    // that masking failed.
    EXPECT_FALSE(ScreenContents::Read().Shows("secret"));
    for (const auto& [button, line] : GetParam().steps) {
        Tap(button);
        Until(line);
    }
}

INSTANTIATE_TEST_SUITE_P(, SdkTestScreens, testing::ValuesIn(Visits));

}  // namespace
