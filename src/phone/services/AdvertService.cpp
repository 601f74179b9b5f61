/*
 * Simulates the advert networks with made-up posters. Each kind of advert has a slot that holds
 * its name, its loading time and the proxies to answer; the Define methods bind the Java calls
 * that fill these slots and ask for adverts. Show opens a full-screen advert, while the banner is
 * driven by a timer that Update counts down. Outcomes are posted to the answer queue, and the
 * phone's switches can make a slot unavailable or make it fail.
 */
#include "phone/services/AdvertService.h"

#include "engine/host/Application.h"
#include "engine/scene/FieldValues.h"
#include "phone/PhoneSwitches.h"
#include "phone/screen/PhoneBanner.h"

namespace {

constexpr float BannerRefreshSeconds = 60;
/// Long enough that no advert greets a launch.
constexpr float PromoLoadSeconds = 5;

}  // namespace

bool AdvertService::Slot::IsAvailable() const {
    // The time to load is empty until the network is initialised, and an empty optional does not
    // equal 0. A slot thus goes from empty, never available, through a countdown if it has one, to
    // 0, which means loaded.
    return timeToLoad == 0 && !PhoneSwitches::Is(name, "unavailable") && Application::IsOnline();
}

AdvertService::AdvertService(PhoneParts& parts) : PhoneService(parts) {
    const Node data = Resources::ReadNode("phone/posters").value();
    ReadValue(data, posters);
    // An empty list is refused at construction, before the game can ask for an advert.
    if (posters.empty()) data.Fail("there must be a poster");

    DefineMediation();
    DefineBanner();
    DefineCrossPromotion();
    DefineOfferwall();
}

void AdvertService::DefineMediation() {
    methods.In("QvIronSourceManager")
        .Record<bool>("QvIronSourceSetUserConsent")
        .Record("QvIronSourceValidateIntegration")
        .Define("QvIronSourceInit",
                [this](const String& /*key*/) {
                    // Videos and interstitials count as loaded from the moment of initialisation;
                    // neither has a countdown.
                    video.timeToLoad = interstitial.timeToLoad = 0;
                    answers.Post("offerwall initialised", offerwallInitialised, {true});
                },
                {0})
        .Define("QvIronSourceGetVersion", [] { return "stand-in"; })
        .Define("QvIronSourceSetVideoCallbacks",
                [this](const Proxy& presented, const Proxy& clicked, const Proxy& dismissed) {
                    // The slot is rebuilt with its own name and loading time, so setting callbacks
                    // after initialisation does not unload it. Mind the order: the game passes
                    // clicked before dismissed, the slot holds them the other way round.
                    video = {video.name, video.timeToLoad, presented, dismissed, clicked};
                })
        .Define("QvIronSourceIsVideoAvailable", [this] { return video.IsAvailable(); })
        .Define("QvIronSourceShowVideoAd", [this] { Show(video, PhoneAdvert::Kind::Video); })
        .Define("QvIronSourceSetInterstitialCallbacks",
                [this](const Proxy& presented, const Proxy& dismissed, const Proxy& clicked, const Proxy& loaded) {
                    // Here the game's order matches the slot's, and a fifth proxy hears about
                    // loading. QvIronSourceFetchInterstitial answers that one right away, without
                    // looking at whether the slot is available.
                    interstitial = {interstitial.name, interstitial.timeToLoad, presented, dismissed, clicked, loaded};
                })
        .Define("QvIronSourceIsInterstitialAvailable", [this] { return interstitial.IsAvailable(); })
        .Define("QvIronSourceShowInterstitial", [this] { Show(interstitial, PhoneAdvert::Kind::Interstitial); })
        .Define("QvIronSourceFetchInterstitial", [this] { answers.Post("interstitial loaded", interstitial.loaded); })
        .Define("QvIronSourceSetOfferwallCallbacks",
                [this](const Proxy& initialised, const Proxy& credits, const Proxy& presented) {
                    // No offerwall ever opens here: a request to show it only posts false to the
                    // presented proxy.
                    offerwallInitialised = initialised;
                    offerwallCredits = credits;
                    offerwallPresented = presented;
                })
        .Define("QvIronSourceShowOfferwall",
                [this] { answers.Post("offerwall presented", offerwallPresented, {false}); })
        .Define("QvIronSourceReceiveCredits", [this] {
            answers.Post("offerwall credits", offerwallCredits, {0, true});
        });
}

// Showing the banner merely starts its timer at 0, and the next Update does the rest. If the timer
// is already running, value_or keeps it, so repeated calls neither restart it nor bring a new
// poster early.
void AdvertService::DefineBanner() {
    methods.In("QvAdmobManager")
        .Record<bool>("QvAdmobSetUserConsent")
        .Record<bool, JavaStrings>("QvAdmobSetTestDevicesIDs")
        .Record<String>("QvAdmobChangeUnitId")
        .Record<int, int>("QvAdmobResize")
        .Record<int>("QvAdmobSetPosition")
        .Define("QvAdmobInit",
                [this](const String& /*key*/, const String& /*unit*/, int /*size*/, int /*position*/) {
                    banner.timeToLoad = 0;
                },
                {0})
        .Define("QvAdmobRegisterCallbacks",
                [this](const Proxy& clicked, const Proxy& loaded) {
                    // Only these two proxies are set, since a banner never reports being presented
                    // or dismissed.
                    banner.clicked = clicked;
                    banner.loaded = loaded;
                })
        .Define("QvAdmobIsBannerAvalaible", [this] { return banner.IsAvailable(); })
        .Define("QvAdmobShowBanner", [this] { timeToRefreshBanner = timeToRefreshBanner.value_or(0); })
        .Define("QvAdmobHideBanner", [this] {
            // Without this reset the timer would run out and put the banner back on the screen.
            timeToRefreshBanner.reset();
            screen.SetBanner(nullptr);
        });
}

// This is the one slot that takes time to load: initialising sets five seconds, which Update
// counts down. Initialising again starts the wait anew, while setting callbacks keeps what is left
// of it.
void AdvertService::DefineCrossPromotion() {
    methods.In("QvTapdaqManager")
        .Record<bool>("QvTapdaqSetUserConsent")
        .Define("QvTapdaqInit",
                [this](const String& /*app*/, const String& /*key*/, const String& /*placement*/, bool /*isPortrait*/,
                       bool /*isTest*/) { promo.timeToLoad = PromoLoadSeconds; },
                {1})
        .Define("QvTapdaqSetCallbacks",
                [this](const Proxy& presented, const Proxy& dismissed, const Proxy& clicked) {
                    promo = {promo.name, promo.timeToLoad, presented, dismissed, clicked};
                })
        .Define("QvTapdaqIsInterstitialAvailable", [this] { return promo.IsAvailable(); })
        .Define("QvTapdaqShowInterstitial", [this] { Show(promo, PhoneAdvert::Kind::Interstitial); });
}

void AdvertService::DefineOfferwall() {
    methods.In("QvTapjoyManager")
        .Record<bool>("QvTapjoySetUserConsent")
        .Record<String, bool, String>("QvTapjoyInit", {0})
        .Record<String, String, String, String>("QvTapjoyLogEvent")
        .Record<String, String, String, String, int>("QvTapjoyLogEvent")
        .Record("QvTapjoyShowContentForPlacement")
        .Record("QvTapjoyGetCurrencyBalance")
        .Record<int>("QvTapjoySpendCurrency")
        .Define("QvTapjoySetContentForPlacementCallbacks",
                [this](const Proxy& initialised, const Proxy&, const Proxy&, const Proxy&, const Proxy&) {
                    // Of the five proxies only the first is used, and it is told of success at
                    // once, whether or not QvTapjoyInit was called.
                    answers.Post("offerwall initialised", initialised, {true});
                });
}

void AdvertService::Update(float realDeltaTime) {
    const auto countDown = [realDeltaTime](std::optional<float>& time) {
        // An empty time stays empty, so nothing starts by itself. Clamping makes a finished
        // countdown exactly 0, which the comparisons with 0 here and in IsAvailable depend on:
        // 0.01 less a frame of 0.016 gives 0, not -0.006.
        if (time) time = std::max(0.0f, *time - realDeltaTime);
    };
    countDown(promo.timeToLoad);
    countDown(timeToRefreshBanner);
    // An empty timer, that of a hidden banner, does not equal 0 and is passed over.
    if (timeToRefreshBanner == 0) RefreshBanner();
}

void AdvertService::Show(const Slot& slot, PhoneAdvert::Kind kind) {
    // The two bad switch values differ in what the game sees. With "unavailable" it is told
    // beforehand that there is no advert; with "fail" the slot claims to be available and the
    // failure shows only here.
    const bool isShown = slot.IsAvailable() && !PhoneSwitches::Is(slot.name, "fail");
    // The game hears about every request, true or false, but a dismissal follows only if an advert
    // was opened.
    answers.Post(slot.name + " presented", slot.presented, {isShown});
    if (!isShown) return;

    // The slot is captured by reference, so it must be a member of this service and not a
    // temporary. In return, proxies that are replaced while the advert is up are the ones that get
    // the answer.
    const auto dismiss = [this, &slot, kind](bool isWatched) {
        // Only a video's dismissal carries an argument, whether it was watched to its end; an
        // interstitial's carries none.
        answers.Post(slot.name + " dismissed", slot.dismissed,
                     kind == PhoneAdvert::Kind::Video ? JavaArguments{isWatched} : JavaArguments{});
    };
    screen.Open(std::make_shared<PhoneAdvert>(
        kind, NextPoster(), [this, &slot] { Click(slot); }, dismiss));
}

void AdvertService::RefreshBanner() {
    // The timer restarts before the outcome is known, so a failed load is tried again after 60
    // seconds instead of on every frame.
    timeToRefreshBanner = BannerRefreshSeconds;
    const bool isLoaded = banner.IsAvailable() && !PhoneSwitches::Is(banner.name, "fail");
    // A failed refresh leaves the previous banner on the screen, although the game is told false.
    if (isLoaded) screen.SetBanner(std::make_shared<PhoneBanner>(NextPoster(), [this] { Click(banner); }));
    answers.Post("banner loaded", banner.loaded, {isLoaded});
}

// A click does not close the advert, so a video's countdown goes on beneath the toast.
void AdvertService::Click(const Slot& slot) {
    screen.ShowToast("Sorry, we made that one up");
    answers.Post(slot.name + " clicked", slot.clicked);
}
