/*
 * Drives one AudioSource through the hooks of SoundObject: the base class decides when to start,
 * pause or change a parameter, and the overrides carry that to the source. In return, Update reads
 * from the source whether the sound is still running.
 */
#include "audio/sounds/SingleSoundObject.h"

#include "audio/sounds/SoundSubItem.h"
#include "engine/audio/AudioSource.h"
#include "frame/util/SceneObjectExtension.h"

REGISTER(SingleSoundObject)

AudioSource& SingleSoundObject::Source() {
    return SceneObjectExtension::GetRequiredComponent(GetObject(), source);
}

void SingleSoundObject::StopSound() {
    Source().SetClip(nullptr);
    Source().Stop();
    SoundObject::StopSound();
}

void SingleSoundObject::Update() {
    // A sound waiting out its delay counts as playing; otherwise the late update would find it
    // finished and return it to the pool.
    isPlaying = isStartPending || Source().IsPlaying();
    SoundObject::Update();
}

void SingleSoundObject::ApplySubItem() {
    Source().SetClip(SubItem().clip);
}

void SingleSoundObject::ApplyPause() {
    IsPaused() ? Source().Pause() : Source().Resume();
    // Routines end a pause after this frame's update, and the late update must not take the sound for finished.
    if (!IsPaused()) isPlaying = isPlaying || Source().IsPlaying();
}

void SingleSoundObject::ApplyParameters() {
    AudioSource& output = Source();
    output.SetMuted(mute);
    output.SetLooping(loop);
    // Total volume already includes the fade, so each fade step arrives here too.
    output.SetVolume(TotalVolume());
    output.SetPitch(pitch);
    output.SetPan(pan);
    output.acoustics.priority = priority;
    output.acoustics.spatialBlend = spatialBlend;
    output.acoustics.spread = spread;
    output.acoustics.minDistance = minDistance;
    output.acoustics.maxDistance = maxDistance;
}

void SingleSoundObject::OnPlay() {
    Source().Play();
}
