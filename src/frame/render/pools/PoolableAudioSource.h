#pragma once

#include "frame/render/pools/ObjectPool.h"

class AudioSource;

/// Sends its object back to its pool when the sound has ended, once in its life.
class PoolableAudioSource final : public ObjectPool {
private:
    void Update() override;

    Ref<AudioSource> source;
    bool isInPool = false;

    COMPONENT(PoolableAudioSource, ObjectPool, source)
};
