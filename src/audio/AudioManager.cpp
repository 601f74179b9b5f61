/*
 * Turns the player's switches, the advert mute and the open screens and popups into category
 * volumes, and keeps the music running. The setters and GUI handlers change flags, and
 * `ApplyMusicVolumes` and `ApplySoundVolumes` work the volumes out afresh from them, so no handler
 * has to know what the others did. Music and its twin play side by side, and switching between
 * them only changes volumes. The authored volumes arrive with the game-loaded event, and until
 * then the sounds switch has no categories to act on.
 */
#include "audio/AudioManager.h"

#include "audio/sounds/SoundsManager.h"
#include "engine/core/Ranges.h"
#include "frame/app/GameManager.h"
#include "frame/data/Stored.h"
#include "gui/core/GUIManager.h"

REGISTER(AudioManager)

namespace {

constexpr float MUTED_VOLUME_VALUE = 0;
constexpr float TrackFadeOut = 0.1f;
constexpr std::string_view RadioSuffix = "_radio";
// The categories that the sounds switch must leave alone, because `ApplyMusicVolumes` governs
// them.
constexpr std::array MusicCategories{AudioKeys::Category::MUSIC, AudioKeys::Category::RADIO_MUSIC};

Stored<bool> storedMusicSwitch{"music_enable", StoredRule::Flag(), true};
Stored<bool> storedSoundsSwitch{"sounds_enable", StoredRule::Flag(), true};

std::string RadioTwinOf(std::string_view track) {
    // Without the check, no track would become the key "_radio" and get past the empty-key test.
    return track.empty() ? "" : std::string(track).append(RadioSuffix);
}

}  // namespace

Ref<SoundObject> AudioManager::PlayAudioWithKey(std::string_view audioKey) {
    return audioKey.empty() ? nullptr : SoundsManager::Play(audioKey);
}

void AudioManager::PlaySingleAudioWithKey(std::string_view key) {
    if (!key.empty() && !SoundsManager::IsPlaying(key)) SoundsManager::Play(key);
}

void AudioManager::StopAudioWithKey(std::string_view key, float fade) {
    if (!key.empty() && SoundsManager::IsPlaying(key)) SoundsManager::Stop(key, fade);
}

void AudioManager::PlayPenguinAudio(std::string_view audioKey) {
    // The reference empties when the line ends; a line asked for before then is dropped, not
    // queued.
    if (!cachedPenguinAudio) cachedPenguinAudio = PlayAudioWithKey(audioKey);
}

void AudioManager::SetMusicEnabled(bool value) {
    // Set before the volumes are applied, since `ApplyMusicVolumes` reads it. An unchanged value
    // is not skipped: the volumes are applied and listeners told again, which `RestoreSwitches`
    // relies on at the start.
    isMusicEnabled = value;
    ApplyMusicVolumes();
    storedMusicSwitch = value;
    OnMusicChanged(value);
}

void AudioManager::SetSoundsEnabled(bool value) {
    isSoundsEnabled = value;
    ApplySoundVolumes();
    storedSoundsSwitch = value;
    OnSoundChanged(value);
}

void AudioManager::SetMuteSounds(bool value) {
    // `exchange` stores the new value and returns the old one, so a repeated call leaves the
    // volumes untouched.
    if (std::exchange(isMuteSounds, value) == value) return;
    ApplySoundVolumes();
    ApplyMusicVolumes();
}

void AudioManager::SetCategoryMute(AudioCategory category) {
    SoundsManager::SetCategoryVolume(EnumName(category), MUTED_VOLUME_VALUE);
}

void AudioManager::SetCategoryUnMute(AudioCategory category) {
    // Full volume, not the authored one; `UnMuteCategoriesExceptSelected` is what brings authored
    // volumes back.
    SoundsManager::SetCategoryVolume(EnumName(category), 1);
}

void AudioManager::MuteCategoriesExceptSelected(std::span<const std::string_view> categoryNames) const {
    for (const auto& [name, volume] : soundCategoriesVolumes) {
        if (!Contains(categoryNames, name)) SoundsManager::SetCategoryVolume(name, MUTED_VOLUME_VALUE);
    }
}

void AudioManager::UnMuteCategoriesExceptSelected(std::span<const std::string_view> categoryNames) const {
    for (const auto& [name, volume] : soundCategoriesVolumes) {
        if (!Contains(categoryNames, name)) SoundsManager::SetCategoryVolume(name, volume);
    }
}

void AudioManager::OnEnable() {
    Listen(GameManager::OnGameLoaded, &AudioManager::GameManager_OnGameLoaded);
    if (playCues) playCues->Listen(*this);
    Listen(GUIScreen::OnScreenShow, &AudioManager::GUIScreen_OnScreenShow);
    Listen(GUIScreen::OnScreenHide, &AudioManager::GUIScreen_OnScreenHide);
    Listen(GUIPopup::OnPopupShow, &AudioManager::GUIPopup_OnPopupShow);
    Listen(GUIPopup::OnPopupHide, &AudioManager::GUIPopup_OnPopupHide);
}

void AudioManager::RestoreSwitches() {
    SetMusicEnabled(storedMusicSwitch);
    SetSoundsEnabled(storedSoundsSwitch);
}

void AudioManager::ApplyMusicVolumes() const {
    // Both are silenced first and at most one is opened again, so track and twin are never left
    // audible together.
    SetCategoryMute(AudioCategory::Music);
    SetCategoryMute(AudioCategory::RadioMusic);
    if (!isMusicEnabled || isMuteSounds) return;
    SetCategoryUnMute(isRadioMusicEnable ? AudioCategory::RadioMusic : AudioCategory::Music);
}

void AudioManager::ApplySoundVolumes() const {
    if (isSoundsEnabled && !isMuteSounds) {
        UnMuteCategoriesExceptSelected(MusicCategories);
    } else {
        MuteCategoriesExceptSelected(MusicCategories);
    }
}

void AudioManager::SwitchRadio(bool isOn) {
    if (!isMusicEnabled) return;
    isRadioMusicEnable = isOn;
    ApplyMusicVolumes();
}

void AudioManager::PlayMusic(std::string_view track, std::string_view loop) {
    ReplaceTrack(cachedLoopAudio, std::string(track), std::string(loop));
    ReplaceTrack(cachedLoopAudioRadio, RadioTwinOf(track), RadioTwinOf(loop));
}

void AudioManager::ReplaceTrack(Ref<SoundObject>& held, const std::string& track, std::string loop) {
    if (held) {
        held->Stop(TrackFadeOut);
        // Otherwise the old track, on ending, would start its own loop and put it in `held` over
        // the new track.
        held->onStopCallback = nullptr;
    }
    held = PlayAudioWithKey(track);
    // `held` is captured by reference because it is one of this manager's members, and `loop` by
    // value because the parameter is gone when the track ends. The loop gets no callback of its
    // own, so it follows just once.
    if (held && !loop.empty()) held->onStopCallback = Bind(this, [&held, loop] { held = PlayAudioWithKey(loop); });
}

void AudioManager::PlayMenuMusic() {
    PlayMusic(AudioKeys::Music::KR4_MAIN_MENU_THEME_INTRO, AudioKeys::Music::KR4_MAIN_MENU_THEME);
}

void AudioManager::GameManager_OnGameLoaded() {
    for (const SoundsCategory& category : SoundsManager::Instance()->Categories()) {
        soundCategoriesVolumes[category.Name] = category.volume;
    }
    // Has to come after the volumes are recorded: a restore in `Start` that ran before them found
    // no sound categories to set.
    RestoreSwitches();
    PlayMenuMusic();
}

void AudioManager::GUIScreen_OnScreenShow(GUIScreen& screen) {
    if (Contains(screenWithMuteSounds, screen.ScreenType())) SwitchRadio(true);
}

void AudioManager::GUIScreen_OnScreenHide(GUIScreen& screen) {
    if (Contains(screenWithMuteSounds, screen.ScreenType())) SwitchRadio(false);
}

void AudioManager::GUIPopup_OnPopupShow(GUIPopup& popup) {
    // The list works the other way round from the screens' one: popups bring in the twin unless
    // listed.
    if (!Contains(popupWithoutMuteSounds, popup.TypePopup())) SwitchRadio(true);
}

void AudioManager::GUIPopup_OnPopupHide(GUIPopup& popup) {
    // While another popup is still up, the twin stays on.
    if (!Contains(popupWithoutMuteSounds, popup.TypePopup()) && !GUIManager::ActivePopup()) SwitchRadio(false);
}
