/*
 * Connects GameManager and AudioManager to the rest of the game, so that they reach it only
 * through the interfaces implemented here. WireGame hands over one Director and one MusicCues, and
 * App::Launch calls it before it loads the first scene. The Director answers the steps of the
 * start and passes on the updates of each frame; Load fetches the managers that Begin and the
 * updates use, so it has to come before them. MusicCues turns events of play into music.
 */
#include "app/Wiring.h"

#include "app/ConsentGate.h"
#include "audio/AudioManager.h"
#include "flight/characters/CharacterBear.h"
#include "flight/consumables/ConsumablesManager.h"
#include "frame/app/CustomDebug.h"
#include "frame/app/GameManager.h"
#include "frame/data/CustomPlayerPrefs.h"
#include "frame/data/Settlement.h"
#include "gui/core/GUIManager.h"
#include "gui/core/LocalisationManager.h"
#include "levels/LevelsManager.h"
#include "levels/match/StageLevelStateMachineState.h"
#include "meta/offers/ProposalsManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/application/QvApplicationStateRegister.h"
#include "platform/application/QvMemoryWarningManager.h"
#include "platform/core/QvActivity.h"
#include "platform/device/DeviceInfo.h"
#include "platform/privacy/QvPrivacyManager.h"
#include "platform/vibration/QvVibrationManager.h"
#include "screens/story/StoryType.h"
#include "services/adverts/AdvertisingManager.h"
#include "services/analytics/AnalyticsKeys.h"

namespace {

void SkipTutorials() {
    StatisticsManager::SetIsFirstTutorialPhaseComplete(true);
    StatisticsManager::SetIsSecondTutorialPhaseComplete(true);
    StatisticsManager::SetIsThirdTutorialPhaseComplete(true);
    // A count of 0 becomes 3, while a player who has already played keeps their own count.
    if (StatisticsManager::MatchCount() == 0) StatisticsManager::SetMatchCount(3);
    StatisticsManager::IsThrowTutorialShown = true;
    StatisticsManager::IsAbilityUnlocked = true;
}

/// The game's steps through the GameManager's start, and what it hands each frame.
class Director final : public GameDirector {
public:
    void Prepare() override {
        QvActivity::SetDebugEnable(CustomDebug::Enable());
        Application::SetTargetFrameRate(DeviceInfo::CurrentClass() <= DeviceInfo::PerformanceClass::iPhone4S ? 30 : 60);
    }

    void Wake(GameManager& game) override {
        // The listeners are told first, so that whatever they store in answer is part of the save.
        QvMemoryWarningManager::RegisterMemoryWarning(&game, [] {
            GameManager::OnGameMemoryWarning();
            CustomPlayerPrefs::Save();
        });
        QvVibrationManager::Initialize();
        QvApplicationStateRegister::Initialize();
    }

    void Enable(GameManager& game) override {
        // The handlers refer to the game that was passed in, not to a member, because one Director
        // serves every game. They must not outlive that game.
        game.Listen(QvPrivacyManager::OnPersonalDataDeletingDetect, [&game] { game.Freeze(); });
        game.Listen(QvApplicationStateRegister::OnApplicationEnteredBackground,
                    [&game](bool isEnteredBackground) { game.CheckSuspend(isEnteredBackground); });
        game.Listen(PayingFlow::OnUndone, [](const PayingFlow&, const std::string& textKey) {
            QvActivity::ShowToast(
                LocalisationManager::LocalizedStringOrSource(textKey.empty() ? "ui.settlement.undone" : textKey));
        });
    }

    void AskConsent(Callback<> passed) override {
        // A gate of each game's own, as its subscriptions end with it.
        consentGate = std::make_unique<ConsentGate>();
        // The gate is already held by the member here, because the popups may be answered long
        // after this returns. A returning player passes before it returns.
        consentGate->Run(std::move(passed));
    }

    // Counts and reports the session, and fetches the managers for the calls that follow. The
    // tutorials are skipped before the managers are fetched, so the skipped state is in place by
    // then.
    void Load(bool skipTutorials) override {
        StatisticsManager::SendAnalytics(GameManager::IsNetworkAvailable()
                                             ? AnalyticsKeys::EngineAnalitics::START_SESSION_INTERNET
                                             : AnalyticsKeys::EngineAnalitics::START_SESSION_NO_INTERNET);
        if (skipTutorials) SkipTutorials();
        levels = LevelsManager::Instance();
        consumables = ConsumablesManager::Instance();
        StatisticsManager::CountSession();
    }

    // Shows the cross promotion itself, but only reports whether the subscription offer is due;
    // showing that is left to the caller.
    bool OpenAndOfferSubscription() override {
        AdvertisingManager::ShowCrossPromo();
        return ProposalsManager::IsFirstLaunchSubscriptionFoolishActive();
    }

    bool IsFirstStoryTold() override { return StatisticsManager::IsStoryShown; }

    // Does not mark the story as told. That is RememberFirstStoryTold's part, so the caller
    // decides when it counts.
    void TellFirstStory(Callback<> ended) override { GUIManager::PresentSlideShow(StoryType::First, std::move(ended)); }
    void RememberFirstStoryTold() override { StatisticsManager::IsStoryShown = true; }

    // Needs Load to have run, as consumables is empty until then.
    void Begin() override { consumables->Initialize(); }

    void FixedUpdateLevel(float delta) override { levels->FixedUpdateLevelManager(delta); }
    void UpdateLevel(float delta) override { levels->UpdateLevelsManager(delta); }
    void LateUpdateLevel(float delta) override { levels->LateUpdateLevelManager(delta); }
    // Takes unscaled time, unlike the level's updates, so consumables keep their real pace when
    // the game's time is slowed or stopped.
    void UpdateUnpaused(float unscaledDelta) override { consumables->UpdateManager(unscaledDelta); }

    void PlayVibration(VibrationType type) override {
        if (QvVibrationManager::IsVibrationAvailable(type)) QvVibrationManager::PlayVibration(type);
    }

private:
    std::unique_ptr<ConsentGate> consentGate;
    Ref<LevelsManager> levels;
    Ref<ConsumablesManager> consumables;
};

/// The music follows the bear's throw and the states of the match.
class MusicCues final : public AudioManager::PlayCues {
public:
    void Listen(AudioManager& audio) override {
        using namespace AudioKeys::Music;
        audio.Listen(CharacterBear::OnCharacterLaunch, [&audio] { audio.PlayMusic(KR4_FLY_THEME_2); });
        // States other than these three leave the music alone, so the theme started by the throw
        // plays on until the result, unless the menu or a new aim comes first.
        audio.Listen(StageLevelStateMachineState::OnLevelStateEnter, [&audio](StageLevelStates state) {
            if (state == StageLevelStates::MainMenu) audio.PlayMenuMusic();
            if (state == StageLevelStates::Aiming) audio.PlayMusic(KR4_TRANSITION, KR4_TRANSITION_LOOP);
            if (state == StageLevelStates::Result) audio.PlayMusic(KR4_FLY_END);
        });
    }
};

}  // namespace

void WireGame() {
    // Both are static because they are handed over by reference and by pointer, and must still be
    // there when this function has returned.
    static Director director;
    static MusicCues music;
    GameManager::Direct(director);
    AudioManager::FollowPlay(&music);
}
