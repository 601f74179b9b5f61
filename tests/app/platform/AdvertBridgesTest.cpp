/*
 * Drives the advert managers on the phone harness and compares the events they raise with the taps
 * made on screen. The fixture gives consent, starts three managers and writes their events as text
 * into one list, which the tests drain after letting time run. The last test puts in its own Java
 * dispatcher to feed offerwall callbacks directly.
 */
#include "app/support/PhoneTest.h"
#include "engine/input/Input.h"
#include "phone/PhoneSwitches.h"
#include "platform/adverts/QvAdmobManager.h"
#include "platform/adverts/QvIronSourceManager.h"
#include "platform/adverts/QvTapdaqManager.h"
#include "platform/privacy/QvPrivacyManager.h"

using namespace testing;

class AdvertBridges : public PhoneTest {
protected:
    using Mediation = QvIronSourceManager;

    AdvertBridges() {
        Time::SetScale(0);
        // Consent has to come before the initialisers, since a manager started without it requests
        // a quit.
        QvPrivacyManager::SetUserConsent(true);
        Mediation::Initialize();
        QvAdmobManager::Initialize();
        QvTapdaqManager::Initialize();
        Hear("shown", Mediation::OnIronSourceVideoShow, Mediation::OnIronSourceInterstitialShow,
             QvTapdaqManager::OnTapdaqInterstitialShow);
        Hear("clicked", Mediation::OnIronSourceVideoClicked, Mediation::OnIronSourceInterstitialClicked,
             QvTapdaqManager::OnTapdaqInterstitialClick, QvAdmobManager::OnBannerClick);
        Hear("finished", Mediation::OnIronSourceVideoFinish, Mediation::OnIronSourceInterstitialFinish,
             QvTapdaqManager::OnTapdaqInterstitialFinish);
        Hear("loaded", QvAdmobManager::OnBannerLoad);
    }

    // Folds the values onto the name, so a show event with true becomes "shown true" and an event
    // without values leaves the bare name.
    void Hear(const std::string& name, auto&... events) {
        (events.Add([this, name](auto... values) { heard.push_back((name + ... + fmt::format(" {}", values))); }), ...);
    }
    // Takes the list and leaves it empty, so each call reports only what was heard since the last
    // one.
    std::vector<std::string> HeardWithin(float seconds) {
        RunSeconds(seconds);
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(AdvertBridges, AVideoIsRewardedOnlyIfWatchedToItsEnd) {
    ASSERT_TRUE(Mediation::ShowVideo());
    EXPECT_THAT(heard, IsEmpty());
    Tap("Tell me more");
    EXPECT_THAT(HeardWithin(2.5f), ElementsAre("shown true", "clicked"));
    EXPECT_THAT(HeardWithin(5), ElementsAre("finished true"));

    Mediation::ShowVideo();
    Tap("Skip");
    EXPECT_THAT(HeardWithin(5), ElementsAre("shown true", "finished false"));
    EXPECT_FALSE(IsModal());
}

TEST_F(AdvertBridges, AnAdvertThatCannotBeShownSaysSo) {
    PhoneSwitches::Set("video", "unavailable");
    PhoneSwitches::Set("interstitial", "fail");
    EXPECT_FALSE(Mediation::ShowVideo());
    EXPECT_THAT(TakeCalls(), Not(HasLine("ShowVideo")));
    EXPECT_TRUE(Mediation::ShowInterstitial());
    QvTapdaqManager::ShowInterstitial();  // Still loading.
    EXPECT_THAT(HeardWithin(1), ElementsAre("shown false", "shown false"));
    EXPECT_FALSE(IsModal());
}

TEST_F(AdvertBridges, InterstitialsStayUntilClosed) {
    RunSeconds(6);
    // The unary plus turns the lambda into a function pointer, so both entries have one type.
    for (const auto show : {QvTapdaqManager::ShowInterstitial, +[] { Mediation::ShowInterstitial(); }}) {
        show();
        EXPECT_THAT(ButtonLabels(), Not(Contains("Close")));
        Tap("Tell me more");
        EXPECT_THAT(HeardWithin(10), ElementsAre("shown true", "clicked"));
        Tap("Close");
        EXPECT_THAT(HeardWithin(1), ElementsAre("finished"));
    }
}

TEST_F(AdvertBridges, TheBannerTakesOnlyItsOwnTouchesAndReloadsWhileShown) {
    QvAdmobManager::ShowBanner();
    // One load at the start and one reload fit into 61 seconds; after HideBanner the same wait
    // brings none.
    EXPECT_THAT(HeardWithin(61), ElementsAre("loaded true", "loaded true"));
    EXPECT_FALSE(Input::IsCovered({540, 146}));
    Tap("Banner");
    QvAdmobManager::HideBanner();
    EXPECT_THAT(HeardWithin(61), ElementsAre("clicked"));
    EXPECT_FALSE(Input::IsCovered({540, 10}));
}

TEST_F(AdvertBridges, OfferwallCreditsCountFromThoseLastSaved) {
    struct Fake final : JavaDispatcher {
        JavaValue CallStatic(std::string_view, std::string_view method, const JavaArguments& arguments) override {
            if (method == "QvIronSourceSetOfferwallCallbacks") credits = arguments[1].As<Proxy>();
            return {};
        }
        JavaValue GetStatic(std::string_view, std::string_view) override { return {}; }

        Proxy credits;
    } fake;
    JavaClass::SetDispatcher(&fake);
    Mediation::Initialize();
    Hear("credits", Mediation::OnIronSourceOfferwallCreditsReceived);

    // The call flagged true sets the base of 150 and raises nothing. Those flagged false report
    // the distance from it without moving it: 180 - 150 = 30, then 200 - 150 = 50, not 20.
    fake.credits->OnCallback({150, true});
    fake.credits->OnCallback({180, false});
    fake.credits->OnCallback({200, false});
    EXPECT_THAT(heard, ElementsAre("credits 30", "credits 50"));
}
