#pragma once

#include "audio/sounds/SoundObject.h"
#include "audio/sounds/SoundsCategory.h"
#include "frame/app/SingletonBehaviour.h"

class AudioListener;
class StreamingAudioBuffer;

/// The sound engine: plays items by name, throttles and caps them, and holds the volumes of their categories.
/// Every play gives null when it is refused.
class SoundsManager final : public SingletonBehaviour<SoundsManager> {
public:
    /// For every play that was accepted.
    static inline Event<const SoundItem&> OnItemPlayed;
    /// Wall-clock seconds since the first frame; -1 before it.
    static inline double systemTime = -1;

    /// Just in front of the listener.
    static SoundObject* Play(std::string_view audioID);
    /// It follows the parent, and ends when that is switched off.
    static SoundObject* Play(std::string_view audioID, Transform& parentObj) {
        return Play(audioID, parentObj.Position(), &parentObj);
    }
    static SoundObject* Play(std::string_view audioID, Vector3 worldPosition, Transform* parentObj = nullptr);
    static bool IsPlaying(std::string_view audioID) { return !GetPlayingAudioObjects(audioID, false).empty(); }
    /// Answers whether the item was playing at all. With a parent, only the sounds under it stop.
    static bool Stop(std::string_view audioID, float fadeOut) { return Stop(audioID, nullptr, fadeOut); }
    static bool Stop(std::string_view audioID, const Transform* parentTransform, float fadeOut);
    static void StopAllSounds(float fadeOut);
    static void PauseAllSounds(bool isPaused, const std::string& pauseSource);
    static void PauseCategory(std::string_view categoryName, const std::string& pauseSource);

    /// Replaces the current music.
    static SoundObject* PlayMusic(std::string_view audioID);
    // These answer whether there was music to act on.
    static bool StopMusic(float fadeOut);
    static bool PauseMusic(float fadeOut);
    static bool UnpauseMusic(float fadeIn);
    static bool IsMusicPaused() { return GetCurrentMusic() && GetCurrentMusic()->IsPaused(); }
    static SoundObject* GetCurrentMusic() { return Instance()->currentMusic.Get(); }

    /// Playing sounds follow within a frame.
    static void SetCategoryVolume(std::string_view categoryName, float volume);
    static float GetCategoryVolume(std::string_view categoryName);
    static float Volume() { return Instance()->mainVolume; }
    static void SetVolume(float value);
    static float MasterVolumeOf(const SoundItem& item);
    /// While it is set, all that was playing is paused and nothing starts.
    static bool DisableAudio() { return Instance()->audioDisabled; }
    static void SetDisableAudio(bool value);

    /// Of any item when `soundID` is empty.
    static std::vector<SoundObject*> GetPlayingAudioObjects(std::string_view soundID, bool includePausedAudio);
    /// The streamed clips that are playing, paused or awaited.
    static std::vector<std::string> GetUsedAudioClipNames();
    static AudioListener* GetCurrentAudioListener();

    const std::vector<SoundsCategory>& Categories() const { return AudioCategories; }
    SoundsCategory* GetCategory(std::string_view categoryName);
    SoundItem* GetAudioItem(std::string_view audioID) const;
    const std::map<std::string_view, SoundItem*>& AllSoundItems() const { return items; }
    SoundObject* GetTemplateForSoundType(SoundClipType clipType) const;
    StreamingAudioBuffer& GetStreamingAudioBuffer();

    // The last two steps of a play, after throttle and cap.
    SoundObject* PlayAudioItem(SoundItem& sndItem, Vector3 worldPosition, Transform* parentObj);
    SoundObject* PlayAudioSubItem(const SoundSubItem& subItem, Vector3 worldPosition, Transform* parentObj,
                                  SoundObject* existingAudioObj = nullptr,
                                  const Callback<SoundObject&>& onLoad = nullptr);

private:
    static std::optional<Vector3> PlaceBeforeListener();
    static SoundsCategory* RequireCategory(std::string_view categoryName);
    static SoundItem* RequireItem(std::string_view audioID);
    /// Makes room under the item's cap, or answers false.
    static bool AdmitInstance(const SoundItem& item);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;
    void ValidateSounds();
    void UpdateListenerPosition();
    void UpdateSystemTime();
    void Configure(SoundObject& sound, const SoundSubItem& subItem, float startVolume) const;

    Ref<AudioListener> AudioListenerReference;
    std::vector<SoundsCategory> AudioCategories;
    Ref<::SoundSettings> SoundSettings;
    Ref<SoundObject> SimpleSoundTemplate;
    Ref<SoundObject> NativeSoundTemplate;
    Ref<SoundObject> StreamingSoundTemplate;
    bool PlayWithZeroVolume = false;
    bool audioDisabled = false;
    float mainVolume = 1;

    std::map<std::string_view, SoundItem*> items;
    Ref<StreamingAudioBuffer> streamingAudioBuffer;
    Ref<AudioListener> currentAudioListener;
    Ref<SoundObject> currentMusic;
    Vector3 listenerLastPosition;
    std::optional<double> firstFrameTime;

    COMPONENT(SoundsManager, Component, AudioListenerReference, AudioCategories, SoundSettings, SimpleSoundTemplate,
              NativeSoundTemplate, StreamingSoundTemplate, PlayWithZeroVolume, audioDisabled, mainVolume)
};
