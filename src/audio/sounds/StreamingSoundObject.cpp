/*
 * Starts a sound in two stages: it is stamped and paused at once, but the base class's Play runs
 * only when StreamingAudioBuffer hands over the clip.
 */
#include "audio/sounds/StreamingSoundObject.h"

#include "audio/sounds/SoundsManager.h"
#include "audio/sounds/StreamingAudioBuffer.h"
#include "engine/audio/AudioSource.h"
#include "frame/app/CustomDebug.h"

REGISTER(StreamingSoundObject)

void StreamingSoundObject::Play(float delay, float fadeIn) {
    StampStart();
    // Comes before the request because a cached clip is answered inside LoadClip; a later pause
    // would hit the sound just started.
    Pause();
    const auto start = [=, this](std::shared_ptr<AudioClip> clip) {
        // The sound may have been stopped while its clip was loading.
        if (isStopped) return;
        if (!clip) {
            CustomDebug::LogWarning("Loaded audio clip is null. Name : {}", SubItem().Name());
            DestroyAudioObject();
            return;
        }
        Source().SetClip(std::move(clip));
        SingleSoundObject::Play(delay, fadeIn);
    };
    const SoundSubItem& track = SubItem();
    SoundsManager::Instance()->GetStreamingAudioBuffer().LoadClip(track.Name(), track.clipref.FullPath(),
                                                                  track.AndroidIsStreaming, Bind(this, start));
}

bool StreamingSoundObject::IsFinish() {
    const bool isFinish = SingleSoundObject::IsFinish();
    if (isFinish) std::exchange(onStopCallback, nullptr)();
    return isFinish;
}
