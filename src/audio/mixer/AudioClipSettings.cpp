/*
 * Copies a settings record onto an `AudioSource` and its acoustics, overwriting what the source
 * had, and leaves the source as it was when the record is null.
 */
#include "audio/mixer/AudioClipSettings.h"

void AudioSourceExtention::ApplySettings(AudioSource& source, const AudioClipSettings* settings) {
    if (!settings) return;
    source.SetVolume(settings->volume);
    source.SetPlaysOnEnable(settings->playOnAwake);
    source.SetLooping(settings->loop);
    source.SetPitch(settings->pitch);
    source.SetPan(settings->pan);

    Acoustics& acoustics = source.acoustics;
    // An unset group keeps the one the source already has, so a template's group survives settings
    // that name none.
    if (settings->mixerGroup) acoustics.group = settings->mixerGroup;
    acoustics.bypassEffects = settings->bypassEffects;
    acoustics.bypassListenerEffects = settings->bypassListenerEffects;
    acoustics.bypassReverbZones = settings->bypassReverbZones;
    acoustics.reverbZoneMix = settings->reverbZoneMix;
    acoustics.dopplerLevel = settings->dopplerLevel;
    acoustics.spread = static_cast<float>(settings->spread);
    acoustics.rolloff = settings->audioRolloffMode;
    acoustics.minDistance = settings->minDistance;
    acoustics.maxDistance = settings->maxDistance;
}
