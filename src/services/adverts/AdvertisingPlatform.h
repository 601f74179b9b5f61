#pragma once

#include <utility>

#include "engine/core/Callback.h"
#include "services/adverts/ShowVideoStatus.h"

enum class AdType { IronSource };
ENUM(AdType, IronSource)

/// One advert network. The base makes the checks, sends the analytics and sees that each request is answered exactly
/// once; a network supplies the calls into its SDK and passes on the SDK's answers.
class AdvertisingPlatform : public Object {
public:
    static std::unique_ptr<AdvertisingPlatform> Create(AdType type);

    AdType PlatformType() const { return platformType; }
    void Initialize();
    void Shutdown();
    void ShowVideo(Callback<ShowVideoStatus> resultCallback);
    /// True when one was shown and dismissed.
    void ShowInterstitial(Callback<bool> resultCallback);

    virtual bool IsVideoAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual std::string SDKVersion() const = 0;

protected:
    explicit AdvertisingPlatform(AdType initialPlatformType) : platformType(initialPlatformType) {}

    virtual void InitializeInternal() = 0;
    virtual void ShutdownInternal() = 0;
    // False when the SDK was not asked after all, so that no answer will come.
    virtual bool ShowVideoInternal() = 0;
    virtual bool ShowInterstitialInternal() = 0;

    void VideoShow(bool result);
    void VideoFinish(bool result) { EndVideo(result ? ShowVideoStatus::Success : ShowVideoStatus::VideoCancelled); }
    void VideoClick();
    void InterstitialShow(bool result);
    void InterstitialFinish() { EndInterstitial(true); }
    void InterstitialClick();

private:
    void EndVideo(ShowVideoStatus status) { std::exchange(showVideoResultCallback, nullptr)(status); }
    void EndInterstitial(bool wasShown) { std::exchange(showInterstitialResultCallback, nullptr)(wasShown); }

    AdType platformType;
    bool isInitialized = false;
    Callback<ShowVideoStatus> showVideoResultCallback;
    Callback<bool> showInterstitialResultCallback;
};
