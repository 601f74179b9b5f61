#pragma once

#include "audio/sounds/SoundObject.h"

class AudioSource;

/// Plays a clip that is held in memory, through the audio source on its object.
class SingleSoundObject : public SoundObject {
public:
    /// Added when there is none.
    AudioSource& Source();
    void StopSound() override;

protected:
    void Update() override;
    void ApplySubItem() override;
    void ApplyPause() override;
    void ApplyParameters() override;
    void OnPlay() override;

private:
    Ref<AudioSource> source;

    COMPONENT(SingleSoundObject, SoundObject)
};
