/*
 * Polls the source on each update and gives the object to ObjectPoolHelper::ReturnToPool the first
 * time that it is silent.
 */
#include "frame/render/pools/PoolableAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "frame/render/pools/ObjectPoolHelper.h"

REGISTER(PoolableAudioSource)

void PoolableAudioSource::Update() {
    if (isInPool || !source || source->IsPlaying()) return;
    isInPool = true;
    ObjectPoolHelper::ReturnToPool(GetObject());
}
