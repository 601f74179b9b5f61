#pragma once

#include "gui/core/GUIPopup.h"

/// A popup that offers a prize for a video. When no video can be had it says why, and stays open.
class VideoOfferPopup : public GUIPopup {
protected:
    enum class Touches { Locked, Free };

    void RequestVideo(Touches whileWaiting);
    virtual void VideoWatched() = 0;
    virtual void VideoCancelled() = 0;

private:
    COMPONENT(VideoOfferPopup, GUIPopup)
};
