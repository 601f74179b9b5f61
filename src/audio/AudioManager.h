#pragma once

#include "audio/AudioCategory.h"
#include "audio/AudioKeys.h"
#include "frame/app/SingletonBehaviour.h"
#include "gui/core/GUIScreenType.h"
#include "gui/core/PopupType.h"

class GUIPopup;
class GUIScreen;
class SoundObject;

/// The game's sound policy: the door through which everything plays by key, the player's two switches, the mute during
/// adverts, and the music. Every track runs together with its "radio" twin, which is the one heard behind popups.
class AudioManager final : public SingletonBehaviour<AudioManager> {
public:
    /// The moments of play that the music follows, which only the game knows. The game registers its cues before the
    /// first scene loads (`FollowPlay`), and the manager has them listen, with its own Listen, while it is enabled.
    class PlayCues {
    public:
        virtual ~PlayCues() = default;
        virtual void Listen(AudioManager& audio) = 0;
    };
    /// Null for none, as in tests of the framework alone. The cues outlive every AudioManager.
    static void FollowPlay(PlayCues* cues) { playCues = cues; }
    /// For the cues: lasts while this manager is enabled.
    using Component::Listen;

    static inline Event<bool> OnMusicChanged;
    static inline Event<bool> OnSoundChanged;

    /// Empty when nothing was started, and again once the sound has ended. All of these ignore an empty key.
    static Ref<SoundObject> PlayAudioWithKey(std::string_view audioKey);
    /// Unless it is playing already.
    static void PlaySingleAudioWithKey(std::string_view key);
    /// The same: whether it loops is up to the item.
    static void PlayLoopAudioWithKey(std::string_view key) { PlaySingleAudioWithKey(key); }
    static void StopAudioWithKey(std::string_view key, float fade);
    /// The penguin says one line at a time.
    void PlayPenguinAudio(std::string_view audioKey);

    bool IsMusicEnabled() const { return isMusicEnabled; }
    void SetMusicEnabled(bool value);
    void EnableMusic() { SetMusicEnabled(true); }
    void DisableMusic() { SetMusicEnabled(false); }

    bool IsSoundsEnabled() const { return isSoundsEnabled; }
    void SetSoundsEnabled(bool value);
    void EnableSounds() { SetSoundsEnabled(true); }
    void DisableSounds() { SetSoundsEnabled(false); }

    /// Silences everything while an advert plays, and leaves the switches as they are.
    bool IsMuteSounds() const { return isMuteSounds; }
    void SetMuteSounds(bool value);
    void MuteSounds() { SetMuteSounds(true); }
    void UnMuteSounds() { SetMuteSounds(false); }

    static void SetCategoryMute(AudioCategory category);
    static void SetCategoryUnMute(AudioCategory category);
    void MuteCategoriesExceptSelected(std::span<const std::string_view> categoryNames) const;
    void UnMuteCategoriesExceptSelected(std::span<const std::string_view> categoryNames) const;

    /// Replaces the music and its twin; `loop` follows when `track` ends.
    void PlayMusic(std::string_view track, std::string_view loop = {});
    void PlayMenuMusic();

private:
    void OnEnable() override;
    void Start() override { RestoreSwitches(); }

    void RestoreSwitches();
    void ApplyMusicVolumes() const;
    void ApplySoundVolumes() const;
    void SwitchRadio(bool isOn);
    void ReplaceTrack(Ref<SoundObject>& held, const std::string& track, std::string loop);

    void GameManager_OnGameLoaded();
    void GUIScreen_OnScreenShow(GUIScreen& screen);
    void GUIScreen_OnScreenHide(GUIScreen& screen);
    void GUIPopup_OnPopupShow(GUIPopup& popup);
    void GUIPopup_OnPopupHide(GUIPopup& popup);

    std::vector<GUIScreenType> screenWithMuteSounds;  ///< Screens during which the twin is heard.
    std::vector<PopupType> popupWithoutMuteSounds;    ///< Popups during which it is not.

    bool isMusicEnabled = false;
    bool isSoundsEnabled = false;
    bool isMuteSounds = false;
    bool isRadioMusicEnable = false;
    std::map<std::string, float> soundCategoriesVolumes;  ///< As authored.
    Ref<SoundObject> cachedLoopAudio;
    Ref<SoundObject> cachedLoopAudioRadio;
    Ref<SoundObject> cachedPenguinAudio;
    static inline PlayCues* playCues = nullptr;

    COMPONENT(AudioManager, Component, screenWithMuteSounds, popupWithoutMuteSounds)
};
