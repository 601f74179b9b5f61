#include "meta/chests/VideoOfferPopup.h"

#include "gui/core/GUIManager.h"
#include "services/adverts/AdvertisingManager.h"

REGISTER(VideoOfferPopup)

void VideoOfferPopup::RequestVideo(Touches whileWaiting) {
    if (whileWaiting == Touches::Locked) GUIManager::InputDisable(this);
    AdvertisingManager::ShowVideo(Bind(this, &VideoOfferPopup::TakeVideoResult));
}

void VideoOfferPopup::TakeVideoResult(ShowVideoStatus status) {
    GUIManager::InputEnable(this);
    switch (status) {
        case ShowVideoStatus::Success: return VideoWatched();
        case ShowVideoStatus::VideoCancelled: return VideoCancelled();
        case ShowVideoStatus::NoInternetAvailable: return GUIManager::ShowPopup(PopupType::NoInternet, true);
        case ShowVideoStatus::NoVideoAvailable: return GUIManager::ShowPopup(PopupType::NoVideo, true);
        default: return;
    }
}
