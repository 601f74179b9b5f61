/*
 * Without a source nothing happens, and the flag set after the return blocks another.
 */
#include "audio/mixer/AudioSourceHandler.h"

#include "frame/render/pools/ObjectPoolHelper.h"

REGISTER(AudioSourceHandler)

void AudioSourceHandler::Update() {
    if (isInPool || !source || source->IsPlaying()) return;
    ObjectPoolHelper::ReturnToPool(GetObject());
    isInPool = true;
}
