#pragma once

#include "audio/sounds/SingleSoundObject.h"

/// Plays a file from the streaming folder. It waits paused until the clip has been loaded, and reports its end.
class StreamingSoundObject final : public SingleSoundObject {
public:
    void Play(float delay, float fadeIn) override;
    bool IsFinish() override;

    COMPONENT(StreamingSoundObject, SingleSoundObject)
};
