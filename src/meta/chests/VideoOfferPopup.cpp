/*
 * Asks Selling for a video and hands the outcome to the derived popup: success to VideoWatched,
 * cancelling to VideoCancelled, and other statuses to neither.
 */
#include "meta/chests/VideoOfferPopup.h"

#include "services/adverts/AdvertisingManager.h"
#include "shop/popups/Selling.h"

REGISTER(VideoOfferPopup)

void VideoOfferPopup::RequestVideo(Touches whileWaiting) {
    const auto onFinished = Bind(this, [this](ShowVideoStatus status) {
        if (status == ShowVideoStatus::Success) VideoWatched();
        if (status == ShowVideoStatus::VideoCancelled) VideoCancelled();
    });
    whileWaiting == Touches::Locked ? Selling::ShowVideo(*this, onFinished) : Selling::ShowVideo(onFinished);
}
