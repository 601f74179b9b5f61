/*
 * Takes the game from its first hooks to play, and passes each frame on to the level and the
 * consumables. Awake loads the first managers, Start asks for consent, and StartApplication loads
 * the rest and enters Loading. From there the hiding of the loader screen leads through the
 * subscription offer and the first story, where they are due, to StartGame. The phase field
 * records how far this has come, and the hide handlers check it so that the same screen or popup,
 * shown again later, does not start the game twice.
 */
#include "frame/app/GameManager.h"

#include "audio/AudioManager.h"
#include "audio/sounds/SoundsManager.h"
#include "engine/host/Device.h"
#include "engine/host/Screen.h"
#include "engine/render/DebugGui.h"
#include "flight/consumables/ConsumablesManager.h"
#include "frame/app/CustomGUI.h"
#include "frame/data/Settlement.h"
#include "gui/core/GUIManager.h"
#include "gui/core/GUIPopup.h"
#include "gui/core/GUIScreen.h"
#include "gui/core/LocalisationManager.h"
#include "gui/toolkit/vx2dSystem.h"
#include "levels/LevelsManager.h"
#include "meta/offers/ProposalsManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/application/QvApplicationStateRegister.h"
#include "platform/application/QvMemoryWarningManager.h"
#include "platform/core/QvActivity.h"
#include "platform/privacy/QvPrivacyManager.h"
#include "platform/vibration/QvVibrationManager.h"
#include "screens/story/StoryType.h"
#include "services/adverts/AdvertisingManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/device/DeviceInfo.h"

REGISTER(GameManager)

namespace {

// At 60 frames a second this makes four polls a second, at 30 two.
constexpr int FramesBetweenReachabilityPolls = 15;

void LockPortrait() {
    Screen::autorotateToPortrait = false;
    Screen::autorotateToPortraitUpsideDown = false;
    Screen::autorotateToLandscapeLeft = false;
    Screen::autorotateToLandscapeRight = false;
    Screen::orientation = ScreenOrientation::Portrait;
}

void SkipTutorials() {
    StatisticsManager::SetIsFirstTutorialPhaseComplete(true);
    StatisticsManager::SetIsSecondTutorialPhaseComplete(true);
    StatisticsManager::SetIsThirdTutorialPhaseComplete(true);
    // Only a player without a match is moved on to 3; a count of 1 or more stays as it is.
    if (StatisticsManager::MatchCount() == 0) StatisticsManager::SetMatchCount(3);
    StatisticsManager::IsThrowTutorialShown = true;
    StatisticsManager::IsAbilityUnlocked = true;
}

// The event comes before the save, so that what its listeners store on stopping is saved with the
// rest.
void StopAndSave() {
    GameManager::OnApplicationStop();
    CustomPlayerPrefs::Save();
}

}  // namespace

float GameManager::RetinaMultiplier() {
    return vx2dSystem::IsRetina() ? 2 : 1;
}

void GameManager::PlayVibration(VibrationType type) {
    if (QvVibrationManager::IsVibrationAvailable(type)) QvVibrationManager::PlayVibration(type);
}

void GameManager::RestartGame() {
    ChangeTimeScale(1, 0.2f, {}, 0, true);
    OnGameRestart();
}

// The callback is taken by value, so the coroutine owns it while it waits. A reference could be
// gone by the time EndOfFrame lets it go on.
Routine GameManager::CallInNextFrame(Callback<> action) {
    co_await EndOfFrame();
    action();
}

void GameManager::Awake() {
    SingletonBehaviour::Awake();
    // The clock looks the game up at each call instead of holding on to this one, so it still
    // works, on the system's time, when there is no GameManager. It is set before the managers
    // load, as they may use stored values that need it.
    StoredRule::SetClock([] {
        const Ref<GameManager> game = InstanceIfExist();
        return game ? game->timeChecker.CurrentTime() : DateTime::UtcNow();
    });
    QvActivity::SetDebugEnable(CustomDebug::Enable());
    Application::SetTargetFrameRate(DeviceInfo::CurrentClass() <= DeviceInfo::PerformanceClass::iPhone4S ? 30 : 60);
    LockPortrait();
    // The exchange leaves the member empty, and the list that it hands over lives until
    // LoadManagers returns, so the span stays valid throughout.
    LoadManagers(std::exchange(preLoadManagersTemplates, {}));

    CustomGUI::OnDebugGUI().Add(this, &GameManager::CustomGUI_OnDebugGUI);
    // The first reading goes through the setter and not through PollReachability, so it is not
    // announced as a change.
    SetNetworkReachability(Application::InternetReachability());
    timeChecker.CheckServerTime();
    // A phone may end an app when memory is short, so the save follows as soon as the listeners
    // have been told.
    QvMemoryWarningManager::RegisterMemoryWarning(this, [] {
        OnGameMemoryWarning();
        CustomPlayerPrefs::Save();
    });
    QvVibrationManager::Initialize();
    QvApplicationStateRegister::Initialize();
}

void GameManager::OnEnable() {
    Listen(QvPrivacyManager::OnPersonalDataDeletingDetect, &GameManager::QvPrivacyManager_OnPersonalDataDeletingDetect);
    Listen(GUIPopup::OnPopupHide, &GameManager::GUIPopup_OnPopupHide);
    Listen(GUIScreen::OnScreenHide, &GameManager::GUIScreen_OnScreenHide);
    Listen(QvApplicationStateRegister::OnApplicationEnteredBackground, &GameManager::CheckSuspend);
    Listen(PayingFlow::OnUndone, [](const PayingFlow&, const std::string& textKey) {
        QvActivity::ShowToast(
            LocalisationManager::LocalizedStringOrSource(textKey.empty() ? "ui.settlement.undone" : textKey));
    });
}

// For a returning player the gate calls back at once, so StartApplication may run before Start
// returns.
void GameManager::Start() {
    consentGate.Run(Bind(this, &GameManager::StartApplication));
}

void GameManager::FixedUpdate() {
    if (IsLevelRunning()) cachedLevelManager->FixedUpdateLevelManager(Time::Delta());
}

void GameManager::Update() {
    if (IsLevelRunning()) {
        timeController.Update();
        if (Time::FrameCount() % FramesBetweenReachabilityPolls == 0) PollReachability();
        cachedLevelManager->UpdateLevelsManager(Time::Delta());
    }
    // Hearts refill behind adverts and offers too.
    if (phase != Phase::Consent) cachedConsumablesManager->UpdateManager(Time::UnscaledDelta());
}

void GameManager::LateUpdate() {
    if (IsLevelRunning()) cachedLevelManager->LateUpdateLevelManager(Time::Delta());
}

void GameManager::OnApplicationPause(bool isPaused) {
    if (isPaused) StopAndSave();
    OnGamePause(isPaused);
}

void GameManager::OnApplicationQuit() {
    StopAndSave();
}

// Each copy becomes a child of this object. An empty entry is logged with its index and passed
// over, so one hole in the list does not keep the other managers from loading.
void GameManager::LoadManagers(std::span<const Ref<SceneObject>> templates) {
    for (std::size_t i = 0; i < templates.size(); ++i) {
        if (templates[i]) {
            Instantiate(*templates[i]).GetTransform().SetParent(&GetTransform());
        } else {
            CustomDebug::LogError("Manager template in GameManager by index {} is empty!", i);
        }
    }
}

void GameManager::StartApplication() {
    LoadManagers(postLoadManagersTemplates);
    StatisticsManager::SendAnalytics(IsNetworkAvailable() ? AnalyticsKeys::EngineAnalitics::START_SESSION_INTERNET
                                                          : AnalyticsKeys::EngineAnalitics::START_SESSION_NO_INTERNET);
    if (isTutorialComplete) SkipTutorials();
    cachedLevelManager = LevelsManager::Instance();
    cachedConsumablesManager = ConsumablesManager::Instance();
    StatisticsManager::CountSession();

    // Set only after both managers are cached, since Update uses the consumables as soon as the
    // phase is no longer Consent.
    phase = Phase::Loading;
    GUIManager::InputEnable(this);
    AdvertisingManager::ShowCrossPromo();
    // Settled before OnGameLoaded, because GUIScreen_OnScreenHide reads it when the loader hides,
    // which a listener may bring about at once.
    isSubscriptionOfferDue = ProposalsManager::IsFirstLaunchSubscriptionFoolishActive();
    OnGameLoaded();
}

void GameManager::GUIScreen_OnScreenHide(GUIScreen& screen) {
    if (phase != Phase::Loading || screen.ScreenType() != GUIScreenType::Loader) return;
    if (!isSubscriptionOfferDue) return TellStoryAndStart();
    // The phase changes before the popup is shown, as GUIPopup_OnPopupHide goes by it. Hiding the
    // popup moves the game on, whatever the player chose there.
    phase = Phase::SubscriptionOffer;
    GUIManager::ShowPopup(PopupType::SubscriptionFoolishFull);
}

void GameManager::GUIPopup_OnPopupHide(GUIPopup& popup) {
    // The menu may show the same offer later, and that must not start a second game.
    if (phase == Phase::SubscriptionOffer && popup.TypePopup() == PopupType::SubscriptionFoolishFull)
        TellStoryAndStart();
}

void GameManager::TellStoryAndStart() {
    if (StatisticsManager::IsStoryShown) return StartGame();
    phase = Phase::Story;
    GUIManager::PresentSlideShow(StoryType::First, Bind(this, [this] {
                                     // Marked only when the slide show has ended, so a story that
                                     // is cut short does not count as shown.
                                     StatisticsManager::IsStoryShown = true;
                                     StartGame();
                                 }));
}

void GameManager::StartGame() {
    phase = Phase::Playing;
    cachedConsumablesManager->Initialize();
    // This only queues OnGameSuspend for the end of the frame, so listeners hear OnGameStart
    // first.
    CheckSuspend(false);
    OnGameStart();
}

void GameManager::PollReachability() {
    const NetworkReachability current = Application::InternetReachability();
    if (current == networkReachability) return;
    // Stored before the event, so that a listener who asks for the reachability gets the new one.
    SetNetworkReachability(current);
    OnNetworkReachabilityChange(current);
}

void GameManager::SetNetworkReachability(NetworkReachability value) {
    networkReachability = value;
    // A game launched without a network gets the server's time once a connection appears; when
    // that time is in, later changes ask no more.
    if (IsNetworkAvailable() && !timeChecker.IsServerTimeReceived()) timeChecker.CheckServerTime();
}

// Reports how long the state that now ends has lasted. Into the background at 12:00 and back at
// 12:05, the return reports five minutes, and 12:05 is kept for the next change. With no earlier
// change on record the span is zero.
void GameManager::CheckSuspend(bool isEnteredBackground) {
    const DateTime now = CurrentDateTime();
    const TimeSpan span = now - LastStateChange.Or(now);
    if (isEnteredBackground) {
        // Raised at once, as no further frame may run in the background. The return can wait for
        // the end of the frame.
        OnGameSuspend(true, span);
    } else {
        StartRoutine(CallInNextFrame([span] { OnGameSuspend(false, span); }));
    }
    LastStateChange = now;
}

void GameManager::QvPrivacyManager_OnPersonalDataDeletingDetect() {
    // Nothing undoes this: the game stays frozen and silent until it is restarted.
    isGamePaused = true;
    GUIManager::InputDisable(this);
    // Either audio manager may be absent, so each is looked for before it is silenced.
    if (const auto audio = AudioManager::InstanceIfExist()) {
        audio->DisableMusic();
        audio->DisableSounds();
    }
    if (SoundsManager::InstanceIfExist()) SoundsManager::SetVolume(0);
}

void GameManager::CustomGUI_OnDebugGUI() {
    const TextStyle style{30, Color::Hex(0xff00ff), TextAnchor::UpperLeft, Font::Title};
    // Unscaled time makes this the true frame rate even in slow motion: a delta of 0.02 shows 50
    // fps.
    DebugGui::Label({10, 10, 200, 30}, fmt::format("{:.0f} fps", 1 / Time::UnscaledDelta()), style);
    DebugGui::Label({10, 40, 200, 30}, fmt::format("{} MB", Device::ResidentMemory() / (1024 * 1024)), style);
}
