/*
 * Connects the advert base class to the IronSource bridge. Requests go straight through to the
 * bridge, and its events come back to the base, which ends the request. The two show events make a
 * detour through handlers of this class, which first update the stored counters and send the
 * reports.
 */
#include "services/adverts/IronSourcePlatform.h"

#include "engine/core/Text.h"
#include "frame/app/GameManager.h"
#include "frame/data/Stored.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/adverts/QvIronSourceManager.h"
#include "platform/analytics/QvFirebaseManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/UserProperties.h"

using namespace AnalyticsKeys;

namespace {

// The first counter covers both kinds of advert and the others one kind each: 3 videos and 2
// interstitials leave them at 5, 3 and 2.
const Stored<int> IronSourceShowCount{"ironsource_show_count", StoredRule::Count()};
const Stored<int> TotalVideoShowCount{"total_video_show_count", StoredRule::Count()};
const Stored<int> TotalInterstitialShowCount{"total_interstitial_show_count", StoredRule::Count()};

/// What a video and an interstitial each report when they appear.
struct ShowReport {
    // Sent to the game's default analytics and AppsFlyer, while attributionEvent goes to Tenjin.
    const char* networkEvent;
    const char* attributionEvent;
    // A reference, so that ReportShow raises the stored counter itself.
    const Stored<int>& total;
    const char* totalProperty;
};

void ReportShow(const ShowReport& report) {
    StatisticsManager::SendSimpleEvent(UA::IRONSOURCE_SHOW, AnalyticsType::AppsFlyer);
    StatisticsManager::SendSimpleEvent(report.networkEvent, AnalyticsType::DefaultGame | AnalyticsType::AppsFlyer);
    StatisticsManager::SendSimpleEvent(report.attributionEvent, AnalyticsType::Tenjin);

    // Raised before the milestone check, so the count includes this show. If 10 is among the
    // milestone numbers, the tenth show sends the prefix followed by 10. Videos and interstitials
    // advance it together.
    IronSourceShowCount += 1;
    if (const int count = IronSourceShowCount; UA::IsMilestone(UA::IRONSOURCE_SHOW_EVENT_NUMBERS, count)) {
        StatisticsManager::SendSimpleEvent(UA::IRONSOURCE_SHOW_PREFIX + ToText(count), AnalyticsType::AppsFlyer);
    }
    report.total += 1;
    // Sent after the increase, so the user property carries the new total.
    QvFirebaseManager::SetUserProperty(report.totalProperty, ToText(report.total.Get()));
}

}  // namespace

bool IronSourcePlatform::IsVideoAvailable() const {
    return QvIronSourceManager::IsVideoAvailable();
}

bool IronSourcePlatform::IsInterstitialAvailable() const {
    return QvIronSourceManager::IsInterstitialAvailable();
}

std::string IronSourcePlatform::SDKVersion() const {
    return QvIronSourceManager::GetVersion();
}

void IronSourcePlatform::InitializeInternal() {
    using Bridge = QvIronSourceManager;
    Bridge::Initialize();
    // Each subscription made here has its removal in ShutdownInternal, and a new one needs its own
    // there. Otherwise the bridge's event would keep a handler for a platform that has been shut
    // down.
    Bridge::OnIronSourceVideoShow.Add(this, &IronSourcePlatform::QvIronSourceManager_OnIronSourceVideoShow);
    Bridge::OnIronSourceVideoFinish.Add(this, &IronSourcePlatform::VideoFinish);
    Bridge::OnIronSourceVideoClicked.Add(this, &IronSourcePlatform::VideoClick);
    Bridge::OnIronSourceInterstitialShow.Add(this,
                                             &IronSourcePlatform::QvIronSourceManager_OnIronSourceInterstitialShow);
    Bridge::OnIronSourceInterstitialFinish.Add(this, &IronSourcePlatform::InterstitialFinish);
    Bridge::OnIronSourceInterstitialClicked.Add(this, &IronSourcePlatform::InterstitialClick);
}

void IronSourcePlatform::ShutdownInternal() {
    using Bridge = QvIronSourceManager;
    Bridge::OnIronSourceVideoShow.RemoveAll(this);
    Bridge::OnIronSourceVideoFinish.RemoveAll(this);
    Bridge::OnIronSourceVideoClicked.RemoveAll(this);
    Bridge::OnIronSourceInterstitialShow.RemoveAll(this);
    Bridge::OnIronSourceInterstitialFinish.RemoveAll(this);
    Bridge::OnIronSourceInterstitialClicked.RemoveAll(this);
}

bool IronSourcePlatform::ShowVideoInternal() {
    return QvIronSourceManager::ShowVideo();
}

bool IronSourcePlatform::ShowInterstitialInternal() {
    return QvIronSourceManager::ShowInterstitial();
}

void IronSourcePlatform::QvIronSourceManager_OnIronSourceVideoShow(bool result) {
    if (result) {
        ReportShow(
            {UA::IRONSOURCE_VIDEO_SHOW, UA::VIDEO_SHOW, TotalVideoShowCount, UserProperties::VIDEO_IMPRESSIONS_COUNT});
        // Stamped when the video appears, not when it finishes, so a video cancelled halfway
        // counts too.
        StatisticsManager::LastVideoWatchTime = GameManager::CurrentDateTime();
    }
    // Passed on for a failure as well: VideoShow then ends the request. Without that the caller
    // would get no answer, and a game paused for the video would stay paused.
    VideoShow(result);
}

void IronSourcePlatform::QvIronSourceManager_OnIronSourceInterstitialShow(bool result) {
    if (result) {
        ReportShow({UA::IRONSOURCE_INTERSTITIAL_SHOW, UA::INTERSTITIAL_SHOW, TotalInterstitialShowCount,
                    UserProperties::INTERSTITIAL_WATCH_COUNT});
    }
    // The base hears of it after the counting, and a false result ends the request there.
    InterstitialShow(result);
}
