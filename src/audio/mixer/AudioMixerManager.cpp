/*
 * Plays copies of one template source and files each under the name of its mixer group, so that a
 * whole group can be stopped, paused or muted at once. `PlayAudioClip` makes and files the
 * sources, and `ForEachIn` reaches them again by category. The pause and mute flags carry the
 * state over to sources made later.
 */
#include "audio/mixer/AudioMixerManager.h"

#include "audio/mixer/SoundsSchemeSettings.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "frame/app/CustomDebug.h"

REGISTER(AudioMixerManager)

namespace {

void StopAndDestroy(AudioSource& source) {
    source.Stop();
    Destroy(source.GetObject());
}

}  // namespace

AudioSource* AudioMixerManager::Play(const std::string& audioID, float volume, float delay) {
    if (const AudioListener* listener = Instance()->GetCurrentAudioListener()) {
        return &Play(audioID, volume, delay, listener->GetTransform().Position(), &listener->GetTransform());
    }
    CustomDebug::LogWarning("No AudioListener found in the scene");
    return nullptr;
}

AudioSource& AudioMixerManager::PlayAudioClip(const std::string& audioID, float volume, float delay, Vector3 position,
                                              Transform* parent) {
    AudioSource& source = Instantiate(*audioTemplate, position, FromAngle(0), parent ? parent : &GetTransform());
    source.GetObject().SetName("SoundObject: " + audioID);
    // The clip is the same for every id; `audioID` picks only the settings and the object's name.
    source.SetClip(auido);
    AudioSourceExtention::ApplySettings(source, GetAudioSettings(audioID));
    // Comes after the settings so that the caller's volume wins: settings of 0.5 with the default
    // argument play at 1.
    source.SetVolume(volume);
    source.SetMuted(isMuteAll);
    source.Play(delay);
    if (isPauseAll) source.Pause();
    // Files by group, so it must follow `ApplySettings`, which may set the group.
    IncludeAudioSource(source);
    return source;
}

AudioListener* AudioMixerManager::GetCurrentAudioListener() {
    // Looked up again once the remembered listener is gone; the result can still be null.
    if (!currentAudioListener)
        currentAudioListener = audioListenerReference ? audioListenerReference.Get() : AudioListener::Find();
    return currentAudioListener.Get();
}

const AudioClipSettings* AudioMixerManager::GetAudioSettings(const std::string& audioID) const {
    const auto found = audioClipSettings.find(audioID);
    return found == audioClipSettings.end() ? nullptr : &found->second;
}

void AudioMixerManager::IncludeAudioSource(AudioSource& source) {
    if (source.acoustics.group) executeSounds[source.acoustics.group->Name()].emplace_back(source);
}

bool AudioMixerManager::Stop(const std::string& categoryID) {
    ForEachIn(categoryID, StopAndDestroy);
    // `erase` returns 1 for a known category, even one whose sounds have all ended, and 0
    // otherwise.
    return executeSounds.erase(categoryID) > 0;
}

bool AudioMixerManager::Mute(const std::string& categoryID, bool isMute) {
    return ForEachIn(categoryID, [&](AudioSource& source) { source.SetMuted(isMute); });
}

void AudioMixerManager::StopAll() {
    for (auto& [category, sources] : executeSounds) {
        // `Stop` would erase the entry that this loop stands on. Emptying the list instead keeps
        // the category known.
        ForEachIn(category, StopAndDestroy);
        sources.clear();
    }
}

void AudioMixerManager::PauseAll() {
    for (const auto& [category, sources] : executeSounds) Pause(category);
    isPauseAll = true;
}

void AudioMixerManager::UnPauseAll() {
    for (const auto& [category, sources] : executeSounds) UnPause(category);
    isPauseAll = false;
}

void AudioMixerManager::MuteAll(bool isMute) {
    for (const auto& [category, sources] : executeSounds) Mute(category, isMute);
    isMuteAll = isMute;
}

void AudioMixerManager::Awake() {
    SingletonBehaviour::Awake();
    for (const AudioClipSettings& settings : SoundsSchemeSettings::Instance().audioClipSettings) {
        // `emplace` never overwrites, so of two records with the same id the first stays in force.
        if (!audioClipSettings.emplace(settings.settingsID, settings).second) {
            CustomDebug::LogError("The audio settings '{}' are given twice", settings.settingsID);
        }
    }
    for (const MixerGroup& group : MixerGroup::Matching(mainMixerGroup.Name() + "/"))
        audioMixerGroups[group.Name()] = group;
}

void AudioMixerManager::Update() {
    if (Input::WasPressed(Key::A)) Play("cat_intro_remade");
    if (Input::WasPressed(Key::S)) StopAll();
    if (Input::WasPressed(Key::P)) Pause("Sound");
    if (Input::WasPressed(Key::U)) UnPause("Sound");
}

bool AudioMixerManager::ForEachIn(const std::string& categoryID, const std::function<void(AudioSource&)>& act) {
    const auto category = executeSounds.find(categoryID);
    if (category == executeSounds.end()) return false;
    for (const Ref<AudioSource>& source : category->second) {
        // References to sources destroyed since are empty and are passed over.
        if (source) act(*source);
    }
    return true;
}
