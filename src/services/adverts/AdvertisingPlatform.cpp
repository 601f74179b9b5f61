/*
 * Takes an advert request from its first check to its one answer. ShowVideo and ShowInterstitial
 * store the callback, then either end the request at once or leave it pending until the network
 * reports through VideoShow, VideoFinish or their interstitial counterparts. EndVideo and
 * EndInterstitial empty the stored callback before calling it, so a caller may make a new request
 * from inside its answer.
 */
#include "services/adverts/AdvertisingPlatform.h"

#include "engine/host/Application.h"
#include "gui/core/GUIManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/adverts/IronSourcePlatform.h"
#include "services/analytics/AnalyticsKeys.h"

using namespace AnalyticsKeys;

std::unique_ptr<AdvertisingPlatform> AdvertisingPlatform::Create(AdType type) {
    return type == AdType::IronSource ? std::make_unique<IronSourcePlatform>() : nullptr;
}

void AdvertisingPlatform::Initialize() {
    if (!std::exchange(isInitialized, true)) InitializeInternal();
}

void AdvertisingPlatform::Shutdown() {
    if (std::exchange(isInitialized, false)) ShutdownInternal();
}

void AdvertisingPlatform::ShowVideo(Callback<ShowVideoStatus> resultCallback) {
    // Stored first: the SDK may answer inside the call.
    showVideoResultCallback = std::move(resultCallback);
    if (!isInitialized) return EndVideo(ShowVideoStatus::InitializeFailed);
    // The events between the checks record how far a request got: offline, VIDEO_TIME is sent but
    // VIDEO_REQUEST is not.
    StatisticsManager::SendAnalytics(EngineAnalitics::VIDEO_TIME);
    if (!Application::IsOnline()) return EndVideo(ShowVideoStatus::NoInternetAvailable);
    StatisticsManager::SendAnalytics(EngineAnalitics::VIDEO_REQUEST);
    // The SDK is asked to show only what it says it has. Once ShowVideoInternal returns true, the
    // answer is left to the SDK's events.
    if (!IsVideoAvailable() || !ShowVideoInternal()) EndVideo(ShowVideoStatus::NoVideoAvailable);
}

void AdvertisingPlatform::ShowInterstitial(Callback<bool> resultCallback) {
    showInterstitialResultCallback = std::move(resultCallback);
    if (!isInitialized) return EndInterstitial(false);
    StatisticsManager::SendAnalytics(EngineAnalitics::INTERSTITIAL_TIME);
    if (!Application::IsOnline()) return EndInterstitial(false);
    StatisticsManager::SendSimpleEvent(UA::INTERSTITIAL_REQUEST, AnalyticsType::Engine);
    if (!IsInterstitialAvailable() || !ShowInterstitialInternal()) EndInterstitial(false);
}

// Only a failure ends the request here; after a success the answer waits for VideoFinish. The
// analytics event names the popup on screen, and without one it is not sent.
void AdvertisingPlatform::VideoShow(bool result) {
    if (!result) {
        EndVideo(ShowVideoStatus::VideoCancelled);
    } else if (const GUIPopup* popup = GUIManager::ActivePopup()) {
        StatisticsManager::SendAnalytics(EngineAnalitics::VIDEO_SHOW,
                                         {{ParametersKeys::PLACEMENT, EnumName(popup->TypePopup())}});
    }
}

void AdvertisingPlatform::VideoClick() {
    StatisticsManager::SendAnalytics(EngineAnalitics::VIDEO_CLICK);
}

void AdvertisingPlatform::InterstitialShow(bool result) {
    if (result) {
        StatisticsManager::SendAnalytics(EngineAnalitics::INTERSTITIAL_SHOW);
    } else {
        // No finish event is awaited after a failed show, so the request must end here.
        EndInterstitial(false);
    }
}

void AdvertisingPlatform::InterstitialClick() {
    StatisticsManager::SendAnalytics(EngineAnalitics::INTERSTITIAL_CLICK);
}
