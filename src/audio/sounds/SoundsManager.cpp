/*
 * Turns a sound's name into a running SoundObject. Play looks the id up in a map that
 * ValidateSounds fills at Awake, applies the throttle and the instance cap, picks a sub-item, then
 * instantiates the template for its clip type, configures it and starts it. From then on the
 * manager reaches the sound through the SoundObject registry, filtered by id or category. Update
 * keeps the clock that throttling and age comparisons read, and tells the native player where the
 * listener is.
 */
#include "audio/sounds/SoundsManager.h"

#include "audio/native/QvSoundManager.h"
#include "audio/sounds/StreamingAudioBuffer.h"
#include "audio/sounds/SystemTime.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Registry.h"
#include "frame/app/CustomDebug.h"
#include "frame/util/SceneObjectExtension.h"

REGISTER(SoundsManager)

SoundObject* SoundsManager::Play(std::string_view audioID) {
    const std::optional<Vector3> position = PlaceBeforeListener();
    return position ? Play(audioID, *position) : nullptr;
}

SoundObject* SoundsManager::Play(std::string_view audioID, Vector3 worldPosition, Transform* parentObj) {
    // Disabled audio ends the call before the lookup, so an unknown id gives no warning then.
    SoundItem* item = DisableAudio() ? nullptr : RequireItem(audioID);
    // The throttle is tested before AdmitInstance, which may stop the oldest sound to make room; a
    // call that comes too early must not cost a running sound.
    if (!item || item->IsThrottled(systemTime) || !AdmitInstance(*item)) return nullptr;
    return Instance()->PlayAudioItem(*item, worldPosition, parentObj);
}

bool SoundsManager::Stop(std::string_view audioID, const Transform* parentTransform, float fadeOut) {
    if (!RequireItem(audioID)) return false;
    // The list is a copy, so the registry may change while sounds are being stopped. The result
    // tells whether the id was playing at all, whatever the parent filter let through.
    const std::vector<SoundObject*> sounds = GetPlayingAudioObjects(audioID, false);
    for (SoundObject* sound : sounds) {
        if (!parentTransform || sound->GetTransform().Parent() == parentTransform) sound->Stop(fadeOut);
    }
    return !sounds.empty();
}

void SoundsManager::StopAllSounds(float fadeOut) {
    for (SoundObject* sound : GetPlayingAudioObjects("", true)) sound->Stop(fadeOut);
}

void SoundsManager::PauseAllSounds(bool isPaused, const std::string& pauseSource) {
    for (SoundObject* sound : GetPlayingAudioObjects("", true)) sound->Pause(isPaused, pauseSource, 0);
}

void SoundsManager::PauseCategory(std::string_view categoryName, const std::string& pauseSource) {
    for (SoundObject* sound : GetPlayingAudioObjects("", false)) {
        if (sound->DoesBelongToCategory(categoryName)) sound->Pause(true, pauseSource, 0);
    }
}

SoundObject* SoundsManager::PlayMusic(std::string_view audioID) {
    const std::optional<Vector3> position = PlaceBeforeListener();
    if (!position) return nullptr;
    Ref<SoundObject>& music = Instance()->currentMusic;
    // The old music leaves with its own fade-out, which can overlap the new one. If Play then
    // refuses, currentMusic becomes null although the old music is already stopping.
    if (music && music->IsPlaying()) music->Stop(music->SubItem().FadeOut);
    music = Play(audioID, *position);
    if (music) music->isMusic = true;
    return music.Get();
}

bool SoundsManager::StopMusic(float fadeOut) {
    SoundObject* music = std::exchange(Instance()->currentMusic, nullptr).Get();
    if (music) music->Stop(fadeOut);
    return music != nullptr;
}

bool SoundsManager::PauseMusic(float fadeOut) {
    SoundObject* music = GetCurrentMusic();
    if (music) music->Pause(true, "", fadeOut);
    return music != nullptr;
}

bool SoundsManager::UnpauseMusic(float fadeIn) {
    if (!IsMusicPaused()) return false;
    GetCurrentMusic()->Pause(false, "", fadeIn);
    return true;
}

void SoundsManager::SetCategoryVolume(std::string_view categoryName, float volume) {
    // Only stored here; a playing sound takes it over in its next Update, a paused one after it
    // resumes.
    if (SoundsCategory* category = RequireCategory(categoryName)) category->volume = volume;
}

float SoundsManager::GetCategoryVolume(std::string_view categoryName) {
    const SoundsCategory* category = RequireCategory(categoryName);
    // An unknown category and a silent one both give 0, but only the first logs a warning.
    return category ? category->volume : 0;
}

void SoundsManager::SetVolume(float value) {
    Instance()->mainVolume = value;
    // Pushed at once, and to paused sounds too, since those skip their own refresh.
    for (SoundObject* sound : GetPlayingAudioObjects("", true)) sound->RefreshMasterVolume();
}

float SoundsManager::MasterVolumeOf(const SoundItem& item) {
    // A main volume of 0.5, a category total of 0.4 and an item volume of 1 give 0.2. The sound's
    // own volume and fade are multiplied in later, by TotalVolume.
    return Volume() * item.Category->VolumeTotal() * item.Volume;
}

void SoundsManager::SetDisableAudio(bool value) {
    // Only a real change pauses or resumes. The source name differs from the one for application
    // pauses, so ending one kind does not lift the other.
    if (std::exchange(Instance()->audioDisabled, value) != value) PauseAllSounds(value, "DisableAudio");
}

std::vector<SoundObject*> SoundsManager::GetPlayingAudioObjects(std::string_view soundID, bool includePausedAudio) {
    std::vector<SoundObject*> matches;
    std::ranges::copy_if(Registry<SoundObject>::All(), std::back_inserter(matches), [&](const SoundObject* sound) {
        // An empty id matches every sound. Sounds still waiting out their delay are included,
        // because isPlaying is true from creation.
        return (sound->IsPlaying() || (includePausedAudio && sound->IsPaused())) &&
               (soundID.empty() || sound->SoundID() == soundID);
    });
    return matches;
}

std::vector<std::string> SoundsManager::GetUsedAudioClipNames() {
    std::vector<std::string> names;
    for (const SoundObject* sound : GetPlayingAudioObjects("", true)) {
        // A clip that two sounds use is listed twice; clips held in memory are left out.
        if (sound->SubItem().SubItemType() == SoundClipType::StreamingClip) names.push_back(sound->SubItem().Name());
    }
    return names;
}

AudioListener* SoundsManager::GetCurrentAudioListener() {
    const Ref<SoundsManager> manager = Instance();
    if (!manager) return nullptr;
    // The assigned reference is preferred, and the search runs only when that is null as well. The
    // result is cached for later calls.
    if (!manager->currentAudioListener) manager->currentAudioListener = manager->AudioListenerReference;
    if (!manager->currentAudioListener) manager->currentAudioListener = AudioListener::Find();
    return manager->currentAudioListener.Get();
}

SoundsCategory* SoundsManager::GetCategory(std::string_view categoryName) {
    const auto found = std::ranges::find(AudioCategories, categoryName, &SoundsCategory::Name);
    return found == AudioCategories.end() ? nullptr : &*found;
}

SoundItem* SoundsManager::GetAudioItem(std::string_view audioID) const {
    const auto found = items.find(audioID);
    return found == items.end() ? nullptr : found->second;
}

SoundObject* SoundsManager::GetTemplateForSoundType(SoundClipType clipType) const {
    switch (clipType) {
        case SoundClipType::Clip: return SimpleSoundTemplate.Get();
        case SoundClipType::StreamingClip: return StreamingSoundTemplate.Get();
        case SoundClipType::Native: return NativeSoundTemplate.Get();
        case SoundClipType::Unknown: break;
    }
    return nullptr;
}

StreamingAudioBuffer& SoundsManager::GetStreamingAudioBuffer() {
    return SceneObjectExtension::GetRequiredComponent(GetObject(), streamingAudioBuffer);
}

SoundObject* SoundsManager::PlayAudioItem(SoundItem& sndItem, Vector3 worldPosition, Transform* parentObj) {
    const SoundSubItem* subItem = sndItem.ChooseSubItems(sndItem.SubItemPickMode);
    if (!subItem) return nullptr;
    // Stamped before the attempt, so one that fails for lack of a template or volume also holds
    // back the next.
    sndItem.lastPlayedTime = systemTime;
    return PlayAudioSubItem(*subItem, worldPosition, parentObj);
}

SoundObject* SoundsManager::PlayAudioSubItem(const SoundSubItem& subItem, Vector3 worldPosition, Transform* parentObj,
                                             SoundObject* existingAudioObj, const Callback<SoundObject&>& onLoad) {
    const SoundItem& item = *subItem.Item;
    const SoundObject* soundTemplate = GetTemplateForSoundType(subItem.SubItemType());
    if (!soundTemplate) {
        CustomDebug::LogError("missing template for sound : {}/{}   with type : {}", item.Category->Name, item.Name,
                              EnumName(subItem.SubItemType()));
        CustomDebug::LogError("{}", subItem.clipref.FullPath());
        return nullptr;
    }
    // Each call to GetVolume may draw a new value, so the audibility test and the sound must share
    // this one.
    const float startVolume = subItem.GetVolume();
    // A sound that would be silent is never created, so raising the volume later does not bring it
    // in, unless PlayWithZeroVolume is set.
    if (!PlayWithZeroVolume && startVolume * MasterVolumeOf(item) <= 0) return nullptr;

    // An object passed in is reused where it stands; worldPosition applies only to a new instance.
    SoundObject& sound =
        existingAudioObj ? *existingAudioObj : Instantiate(*soundTemplate, worldPosition, FromAngle(0));
    if (!item.DestroyOnLoad) Scene::KeepAcrossScenes(sound.GetObject());
    Configure(sound, subItem, startVolume);
    sound.GetTransform().SetParent(parentObj ? parentObj : &GetTransform());
    // The two delays add up: 0.1 from the sub-item and 0.2 from the item make 0.3 seconds.
    sound.Play(subItem.GetDelay() + item.Delay, subItem.FadeIn);
    onLoad(sound);
    OnItemPlayed(item);
    return &sound;
}

std::optional<Vector3> SoundsManager::PlaceBeforeListener() {
    if (const AudioListener* listener = GetCurrentAudioListener()) {
        return listener->GetTransform().Position() + listener->GetTransform().Rotation() * Vector3(0, 0, 1);
    }
    CustomDebug::LogWarning("No AudioListener found in the scene");
    return std::nullopt;
}

SoundsCategory* SoundsManager::RequireCategory(std::string_view categoryName) {
    SoundsCategory* category = Instance()->GetCategory(categoryName);
    if (!category) CustomDebug::LogWarning("No audio category with name {}", categoryName);
    return category;
}

SoundItem* SoundsManager::RequireItem(std::string_view audioID) {
    SoundItem* item = Instance()->GetAudioItem(audioID);
    if (!item) CustomDebug::LogWarning("Audio item with name '{}' does not exist", audioID);
    return item;
}

bool SoundsManager::AdmitInstance(const SoundItem& item) {
    if (item.MaxInstanceCount <= 0) return true;
    const std::vector<SoundObject*> playing = GetPlayingAudioObjects(item.Name, false);
    if (std::ssize(playing) < item.MaxInstanceCount) return true;
    if (item.SkipWhenExeeded) return false;
    // The list cannot be empty here, as it holds at least the positive cap. With a cap of 3 and
    // three playing, the earliest started makes way, though it may still be heard while it fades.
    SoundObject& oldest = **std::ranges::min_element(playing, {}, &SoundObject::StartPlayingTime);
    oldest.Stop(oldest.SubItem().FadeOut);
    return true;
}

void SoundsManager::Awake() {
    SingletonBehaviour::Awake();
    ValidateSounds();
}

void SoundsManager::Update() {
    UpdateListenerPosition();
    UpdateSystemTime();
}

void SoundsManager::OnApplicationPause(bool isPaused) {
    PauseAllSounds(isPaused, "ApplicationPause");
}

void SoundsManager::OnDestroy() {
    // Sounds point into the items, so none may outlive them.
    for (SoundObject* sound : GetPlayingAudioObjects("", true)) Destroy(sound->GetObject());
    SingletonBehaviour::OnDestroy();
}

void SoundsManager::ValidateSounds() {
    for (SoundsCategory& category : AudioCategories) {
        category.soundsManager = this;
        for (SoundItem& item : category.AudioItems) {
            // From here on, sub-items, items and the map hold raw pointers into these vectors, so
            // adding or removing entries later would leave them dangling.
            item.Initialize(category);
            // With a duplicate name the first item stays the one that is found; the second is only
            // logged.
            if (!items.emplace(item.Name, &item).second) CustomDebug::LogError("{} {}", item.Name, category.Name);
        }
    }
}

void SoundsManager::UpdateListenerPosition() {
    const AudioListener* listener = GetCurrentAudioListener();
    if (!listener) return;
    const Vector3 at = listener->GetTransform().Position();
    // Sent only when the listener has moved since the last update.
    if (std::exchange(listenerLastPosition, at) != at) QvSoundManager::SetListenerPosition(at.x, at.y, at.z);
}

void SoundsManager::UpdateSystemTime() {
    const double now = SystemTime::timeSinceLaunch();
    if (!firstFrameTime) firstFrameTime = now;
    // Time counts from the first update: a first reading of 120 gives 0, and 121.5 gives 1.5. The
    // value stands still between updates, so two plays in one frame see the same time.
    systemTime = now - *firstFrameTime;
}

void SoundsManager::Configure(SoundObject& sound, const SoundSubItem& subItem, float startVolume) const {
    const SoundItem& item = *subItem.Item;
    sound.GetObject().SetName("SoundObject:" + subItem.Name());
    // This must come first, because RefreshMasterVolume below reads the item and its category
    // through the sub-item.
    sound.SetSubItem(subItem);

    // The first preset that exists wins whole: the item's, then its category's, then the
    // manager's. Presets are not merged, and parent categories are not asked.
    const std::array presets{item.SoundSettingsOverride, item.Category->SoundSettingsOverride, SoundSettings};
    const auto preset = std::ranges::find_if(presets, [](const auto& candidate) { return candidate.Get(); });
    if (preset != presets.end()) sound.ApplySettings(**preset);
    if (item.overrideAudioSourceSettings) {
        sound.SetMinDistance(item.audioSource_MinDistance);
        sound.SetMaxDistance(item.audioSource_MaxDistance);
    }
    // A preset also carries volume, pan and pitch, so the sub-item's values must be set after it
    // or they would be overwritten.
    sound.SetVolume(startVolume);
    sound.RefreshMasterVolume();
    sound.SetLoop(item.Loop == SoundLoopMode::LoopSubitem);
    sound.SetPan(subItem.Pan2D);
    sound.SetPitch(subItem.GetPitch());
}
