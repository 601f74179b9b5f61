/*
 * Play starts a routine that waits out the delay, resets the state, begins the fade-in and calls
 * OnPlay. Update then ages the sound and refreshes its volume, while LateUpdate handles overlap
 * and returns a finished sound to the pool. Play, Stop and Pause each end the running routines
 * first, so only one of them drives the shared fader at a time. Parameter changes go to the output
 * through MarkChanged.
 */
#include "audio/sounds/SoundObject.h"

#include "audio/sounds/SoundsManager.h"
#include "engine/scene/Registry.h"
#include "frame/render/pools/ObjectPoolHelper.h"

REGISTER(SoundObject)
REGISTER(SoundSettings)

void SoundObject::CopyParameters(const SoundObject& source, SoundObject& target) {
    target.SetMute(source.mute);
    target.SetPriority(source.priority);
    target.SetVolume(source.volume);
    target.SetPitch(source.pitch);
    target.SetPan(source.pan);
    target.SetSpatialBlend(source.spatialBlend);
    target.SetSpread(source.spread);
    target.SetMinDistance(source.minDistance);
    target.SetMaxDistance(source.maxDistance);
    target.SetOverrideZAxis(source.overrideZAxis);
    target.SetZAxisPosition(source.zAxisPosition);
    target.masterVolume = source.masterVolume;
}

void SoundObject::Play(float delay, float fadeIn) {
    // Stamped before the delay, so the instance cap judges age by the request and not by the first
    // audible sample.
    StampStart();
    EndRoutines();
    if (GetObject().IsActiveInHierarchy()) StartRoutine(StartAfter(delay, fadeIn));
}

void SoundObject::Stop(float fadeOut) {
    // Only the first stop counts; a later one cannot restart or shorten the fade.
    if (std::exchange(isStopped, true)) return;
    EndRoutines();
    FadeOut(fadeOut);
    // An inactive object cannot wait for a routine, and a paused one has nothing to fade, so both
    // stop at once.
    if (fadeOut > 0 && GetObject().IsActiveInHierarchy() && !isPaused) {
        StartRoutine(ElapseFader(fadeOut, [this] { StopSound(); }));
    } else {
        StopSound();
    }
}

void SoundObject::StopSound() {
    playingTime = 0;
    isPaused = false;
    isPlaying = false;
    pauseSources.clear();
    scheduledNextItem = false;
}

void SoundObject::Pause(bool pause, const std::string& pauseSource, float fadeTime) {
    // Sources form a set: pausing twice under one name needs one release, and releasing a name
    // that holds no pause changes nothing.
    if (isStopped) return;
    if (pause) {
        pauseSources.insert(pauseSource);
    } else if (pauseSources.erase(pauseSource) == 0 || !pauseSources.empty()) {
        return;
    }
    EndRoutines();
    pause ? FadeOut(fadeTime) : FadeIn(fadeTime);
    StartRoutine(ElapseFader(fadeTime, [this, pause] { SetPaused(pause); }));
}

void SoundObject::DestroyAudioObject() {
    EndRoutines();
    if (!IsDestroyed()) ObjectPoolHelper::ReturnToPool(GetObject());
}

void SoundObject::SetSubItem(const SoundSubItem& value) {
    subItem = &value;
    ApplySubItem();
}

const std::string& SoundObject::SoundID() const {
    return subItem->Item->Name;
}

bool SoundObject::DoesBelongToCategory(std::string_view categoryName) const {
    return subItem->Item->Category->IsWithin(categoryName);
}

void SoundObject::RefreshMasterVolume() {
    SetMasterVolume(SoundsManager::MasterVolumeOf(*subItem->Item));
}

void SoundObject::Awake() {
    Registry<SoundObject>::Add(*this);
}

void SoundObject::Update() {
    if (!isPlaying || isPaused) return;
    // Category volumes are only stored when set, so this refresh is what brings them to a playing
    // sound.
    RefreshMasterVolume();
    playingTime += Time::UnscaledDelta();
    totalPlayingTime += Time::UnscaledDelta();
    if (playingDuration > 0 && totalPlayingTime > playingDuration) DestroyAudioObject();
}

void SoundObject::LateUpdate() {
    ReplayIfOverlapping();
    if (IsFinish()) DestroyAudioObject();
    isDirty = false;
}

void SoundObject::OnDisable() {
    Stop(0);
    // A fade-out that was under way has just lost its routine.
    if (isPlaying) StopSound();
    DestroyAudioObject();
}

void SoundObject::OnDestroy() {
    Stop(0);
    Registry<SoundObject>::Remove(*this);
}

void SoundObject::SetPaused(bool value) {
    if (std::exchange(isPaused, value) != value) ApplyPause();
}

void SoundObject::StampStart() {
    startPlayingTime = static_cast<float>(SoundsManager::systemTime);
}

void SoundObject::MarkChanged() {
    // The flag lasts until the late update, for outputs that send their changes once a frame.
    isDirty = true;
    ApplyParameters();
}

void SoundObject::EndRoutines() {
    StopAllRoutines();
    // StartAfter may have been cut off during its wait and can no longer clear this itself; left
    // set, it would make a SingleSoundObject read as playing for good.
    isStartPending = false;
}

void SoundObject::ReplayIfOverlapping() {
    const float overlapTime = subItem->Item->OverlapTime;
    // The exchange comes last, so the flag is set only when the overlap is really due. With an
    // OverlapTime of 10, the first frame past 10 seconds starts the successor.
    if (overlapTime <= 0 || isStopped || playingTime <= overlapTime || std::exchange(scheduledNextItem, true)) return;
    if (isMusic) {
        SoundsManager::PlayMusic(SoundID());
    } else {
        SoundsManager::Play(SoundID(), *GetTransform().Parent());
    }
    // PlayMusic may already have stopped this sound, in which case the call does nothing.
    Stop(subItem->FadeOut);
}

Routine SoundObject::StartAfter(float delay, float fadeIn) {
    isStartPending = true;
    co_await RealSeconds(delay);
    isStartPending = false;
    playingTime = 0;
    isPlaying = true;
    SetPaused(false);
    pauseSources.clear();
    // Without the reset, a fade still under way would lend its level to the fade-in, which should
    // begin at 0.
    fader.Reset();
    FadeIn(fadeIn);
    // The volumes may have changed during the wait, and not even the first samples should be heard at the old ones.
    RefreshMasterVolume();
    MarkChanged();
    OnPlay();
    co_await ElapseFader(fadeIn, nullptr);
}

Routine SoundObject::ElapseFader(float time, Callback<> action) {
    // The comparison includes the end, so a time of zero or less still applies the level once.
    for (float elapsed = 0; elapsed <= std::max(time, 0.0f); elapsed += Time::Delta()) {
        fader.SetElapsed(elapsed);
        MarkChanged();
        co_await NextFrame();
    }
    co_await NextFrame();
    action();
}
