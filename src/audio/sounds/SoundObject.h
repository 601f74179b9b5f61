#pragma once

#include <set>

#include "audio/sounds/SoundFader.h"
#include "engine/scene/Scene.h"

struct SoundSubItem;

/// One playback of one recording. The SoundsManager sets it up and starts it; from then on it runs by itself, and goes
/// when it has ended, so a Ref to it never leads to another sound. Each kind of playback supplies the output.
class SoundObject : public Component {
public:
    /// Everything but `loop`.
    static void CopyParameters(const SoundObject& source, SoundObject& target);
    virtual void ApplySettings(const SoundObject& source) { CopyParameters(source, *this); }

    /// The delay is in real time. Fades are in scaled time, and stand still with it.
    virtual void Play(float delay, float fadeIn);
    virtual void Stop(float fadeOut);
    virtual void StopSound();
    /// It stays paused until every source that paused it has let go.
    void Pause(bool pause, const std::string& pauseSource, float fadeTime);
    void Pause() { SetPaused(true); }
    void FadeIn(float fadeTime) { fader.FadeIn(fadeTime); }
    void FadeOut(float fadeTime) { fader.FadeOut(fadeTime); }
    virtual void DestroyAudioObject();
    virtual bool IsFinish() { return !isPlaying && !isPaused; }

    bool IsPlaying() const { return isPlaying; }
    bool IsPaused() const { return isPaused; }
    float PlayingTime() const { return playingTime; }
    float StartPlayingTime() const { return startPlayingTime; }
    float TotalVolume() const { return masterVolume * volume * fader.Fade(); }

    const SoundSubItem& SubItem() const { return *subItem; }
    void SetSubItem(const SoundSubItem& value);
    const std::string& SoundID() const;
    bool DoesBelongToCategory(std::string_view categoryName) const;
    /// Takes over the volumes of the manager, the item and its categories.
    void RefreshMasterVolume();

    void SetMute(bool value) { Change(mute, value); }
    void SetLoop(bool value) { Change(loop, value); }
    void SetPriority(int value) { Change(priority, value); }
    void SetVolume(float value) { Change(volume, value); }
    void SetMasterVolume(float value) { Change(masterVolume, value); }
    void SetPitch(float value) { Change(pitch, value); }
    void SetPan(float value) { Change(pan, value); }
    void SetSpatialBlend(float value) { Change(spatialBlend, value); }
    void SetSpread(float value) { Change(spread, value); }
    void SetMinDistance(float value) { Change(minDistance, value); }
    void SetMaxDistance(float value) { Change(maxDistance, value); }
    void SetOverrideZAxis(bool value) { Change(overrideZAxis, value); }
    void SetZAxisPosition(float value) { Change(zAxisPosition, value); }

    /// Only streamed and native sounds report their end.
    Callback<> onStopCallback;
    /// Above 0: it ends after playing so long.
    float playingDuration = 0;
    /// An overlap then replays it as the current music.
    bool isMusic = false;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void ApplySubItem() {}
    virtual void ApplyPause() {}
    /// Hands the parameters and the total volume to the output, whenever one of them has changed.
    virtual void ApplyParameters() {}
    virtual void OnPlay() {}

    void SetPaused(bool value);
    void StampStart();

    bool mute = false;
    bool loop = false;
    int priority = 128;
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    float spatialBlend = 0;
    float spread = 0;
    float minDistance = 1;
    float maxDistance = 500;
    bool overrideZAxis = false;
    float zAxisPosition = 0;

    bool isPlaying = true;  ///< From the start, so that a new one does not read as finished.
    bool isStartPending = false;
    bool isStopped = false;
    bool isDirty = false;  ///< Something has changed in this frame.

private:
    template <class T>
    void Change(T& parameter, T value) {
        if (std::exchange(parameter, value) != value) MarkChanged();
    }
    void MarkChanged();
    void EndRoutines();
    void ReplayIfOverlapping();
    Routine StartAfter(float delay, float fadeIn);
    Routine ElapseFader(float time, Callback<> action);

    const SoundSubItem* subItem = nullptr;  ///< Owned by the SoundsManager.
    SoundFader fader;
    std::set<std::string> pauseSources;
    float masterVolume = 1;
    float startPlayingTime = 0;
    float playingTime = 0;
    float totalPlayingTime = 0;
    bool isPaused = false;
    bool scheduledNextItem = false;

    COMPONENT(SoundObject, Component, mute, loop, priority, volume, pitch, pan, spatialBlend, spread, minDistance,
              maxDistance, overrideZAxis, zAxisPosition)
};

/// A sound object that never plays: a template that only lends its parameters.
class SoundSettings final : public SoundObject {
    COMPONENT(SoundSettings, SoundObject)
};
