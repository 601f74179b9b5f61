#pragma once

#include "audio/mixer/AudioClipSettings.h"
#include "frame/app/SingletonBehaviour.h"

class AudioListener;

/// A small player for trying out mixer groups: it plays its one clip with the settings of an id, and pauses, mutes or
/// stops sounds by the group that they go to. It listens to the keys A, S, P and U, so no shipped scene holds it.
class AudioMixerManager final : public SingletonBehaviour<AudioMixerManager> {
public:
    /// At the listener; null without one.
    static AudioSource* Play(const std::string& audioID, float volume = 1, float delay = 0);
    static AudioSource& Play(const std::string& audioID, float volume, float delay, Vector3 position,
                             Transform* parent) {
        return Instance()->PlayAudioClip(audioID, volume, delay, position, parent);
    }
    static void StopAllSounds() { Instance()->StopAll(); }
    static bool StopCategory(const std::string& categoryID) { return Instance()->Stop(categoryID); }
    static bool PauseCategory(const std::string& categoryID) { return Instance()->Pause(categoryID); }
    static bool UnPauseCategory(const std::string& categoryID) { return Instance()->UnPause(categoryID); }
    static void PauseAllSounds() { Instance()->PauseAll(); }
    static void UnPauseAllSounds() { Instance()->UnPauseAll(); }

    AudioSource& PlayAudioClip(const std::string& audioID, float volume, float delay, Vector3 position,
                               Transform* parent);
    AudioListener* GetCurrentAudioListener();
    const AudioClipSettings* GetAudioSettings(const std::string& audioID) const;
    /// A source without a group plays on, but belongs to no category.
    void IncludeAudioSource(AudioSource& source);

    // These answer whether the category is known, which it is from its first sound until it is stopped.
    bool Stop(const std::string& categoryID);
    bool Pause(const std::string& categoryID) { return ForEachIn(categoryID, &AudioSource::Pause); }
    bool UnPause(const std::string& categoryID) { return ForEachIn(categoryID, &AudioSource::Resume); }
    bool Mute(const std::string& categoryID, bool isMute);

    void StopAll();
    // These also hold for the sounds that start later.
    void PauseAll();
    void UnPauseAll();
    void MuteAll(bool isMute);

private:
    void Awake() override;
    void Update() override;
    bool ForEachIn(const std::string& categoryID, const std::function<void(AudioSource&)>& act);

    Ref<AudioListener> audioListenerReference;
    MixerGroup mainMixerGroup;
    Ref<AudioSource> audioTemplate;
    std::shared_ptr<AudioClip> auido;

    std::map<std::string, MixerGroup> audioMixerGroups;
    std::map<std::string, AudioClipSettings> audioClipSettings;
    std::map<std::string, std::vector<Ref<AudioSource>>> executeSounds;
    Ref<AudioListener> currentAudioListener;
    bool isPauseAll = false;
    bool isMuteAll = false;

    COMPONENT(AudioMixerManager, Component, audioListenerReference, mainMixerGroup, audioTemplate, auido)
};
