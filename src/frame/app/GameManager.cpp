/*
 * Leads the game from waking to its first level through a chain of phases, where each step waits
 * for a callback or for a screen or popup to hide. The registered director does the game's own
 * work, while this class decides when it is called. The phase and the pause flag together gate the
 * level's frames. Changes of network and of foreground state are turned into events on the way.
 */
#include "frame/app/GameManager.h"

#include "audio/AudioManager.h"
#include "audio/sounds/SoundsManager.h"
#include "engine/host/Device.h"
#include "engine/host/Screen.h"
#include "engine/render/DebugGui.h"
#include "frame/app/CustomGUI.h"
#include "frame/data/CustomPlayerPrefs.h"
#include "gui/core/GUIManager.h"
#include "gui/core/GUIPopup.h"
#include "gui/core/GUIScreen.h"
#include "gui/toolkit/vx2dSystem.h"

REGISTER(GameManager)

namespace {

constexpr int FramesBetweenReachabilityPolls = 15;

void LockPortrait() {
    Screen::autorotateToPortrait = false;
    Screen::autorotateToPortraitUpsideDown = false;
    Screen::autorotateToLandscapeLeft = false;
    Screen::autorotateToLandscapeRight = false;
    Screen::orientation = ScreenOrientation::Portrait;
}

void StopAndSave() {
    GameManager::OnApplicationStop();
    CustomPlayerPrefs::Save();
}

}  // namespace

float GameManager::RetinaMultiplier() {
    return vx2dSystem::IsRetina() ? 2 : 1;
}

void GameManager::PlayVibration(VibrationType type) {
    Director().PlayVibration(type);
}

void GameManager::RestartGame() {
    // Forced, so that a restart gets back to normal speed whatever ramp is under way. The ramp
    // advances in Update, so under a pause it waits, whereas OnGameRestart is raised at once.
    ChangeTimeScale(1, 0.2f, {}, 0, true);
    OnGameRestart();
}

// Takes the action by value: the coroutine keeps its own copy across the wait, where a reference
// to the caller's temporary would dangle.
Routine GameManager::CallInNextFrame(Callback<> action) {
    co_await EndOfFrame();
    action();
}

void GameManager::Awake() {
    SingletonBehaviour::Awake();
    // Stored rules may ask for the time when no GameManager exists, so the clock looks the
    // instance up on each call and falls back to the device's UTC time.
    StoredRule::SetClock([] {
        const Ref<GameManager> game = InstanceIfExist();
        return game ? game->timeChecker.CurrentTime() : DateTime::UtcNow();
    });
    Director().Prepare();
    LockPortrait();
    // The exchange empties the member, and the list it returns lives until the call ends, which
    // keeps the span valid.
    LoadManagers(std::exchange(preLoadManagersTemplates, {}));

    CustomGUI::OnDebugGUI().Add(this, &GameManager::CustomGUI_OnDebugGUI);
    SetNetworkReachability(Application::InternetReachability());
    timeChecker.CheckServerTime();
    Director().Wake(*this);
}

void GameManager::OnEnable() {
    Listen(GUIPopup::OnPopupHide, &GameManager::GUIPopup_OnPopupHide);
    Listen(GUIScreen::OnScreenHide, &GameManager::GUIScreen_OnScreenHide);
    Director().Enable(*this);
}

void GameManager::Start() {
    Director().AskConsent(Bind(this, &GameManager::StartApplication));
}

void GameManager::FixedUpdate() {
    if (IsLevelRunning()) Director().FixedUpdateLevel(Time::Delta());
}

void GameManager::Update() {
    // True from the loading phase on, not just while playing, so the director gets level frames
    // behind the loader and the story too.
    if (IsLevelRunning()) {
        timeController.Update();
        if (Time::FrameCount() % FramesBetweenReachabilityPolls == 0) PollReachability();
        Director().UpdateLevel(Time::Delta());
    }
    // Hearts refill behind adverts and offers too.
    if (phase != Phase::Consent) Director().UpdateUnpaused(Time::UnscaledDelta());
}

void GameManager::LateUpdate() {
    if (IsLevelRunning()) Director().LateUpdateLevel(Time::Delta());
}

void GameManager::OnApplicationPause(bool isPaused) {
    if (isPaused) StopAndSave();
    // Raised after the save. State that must be part of the save has to be settled in
    // OnApplicationStop.
    OnGamePause(isPaused);
}

void GameManager::OnApplicationQuit() {
    StopAndSave();
}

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
    // The post-load managers must exist by now, since the director loads on the promise that every
    // manager is made.
    Director().Load(isTutorialComplete);

    // The phase and the offer flag must both be set before OnGameLoaded: the loader may hide
    // inside that event, and its handler ignores any other phase and reads the flag to choose the
    // next step.
    phase = Phase::Loading;
    GUIManager::InputEnable(this);
    isSubscriptionOfferDue = Director().OpenAndOfferSubscription();
    OnGameLoaded();
}

void GameManager::GUIScreen_OnScreenHide(GUIScreen& screen) {
    // Loader screens also hide later in the game; only the one that ends the loading phase may
    // lead on to the start.
    if (phase != Phase::Loading || screen.ScreenType() != GUIScreenType::Loader) return;
    if (!isSubscriptionOfferDue) return TellStoryAndStart();
    phase = Phase::SubscriptionOffer;
    GUIManager::ShowPopup(PopupType::SubscriptionFoolishFull);
}

void GameManager::GUIPopup_OnPopupHide(GUIPopup& popup) {
    // The menu may show the same offer later, and that must not start a second game.
    if (phase == Phase::SubscriptionOffer && popup.TypePopup() == PopupType::SubscriptionFoolishFull)
        TellStoryAndStart();
}

void GameManager::TellStoryAndStart() {
    if (Director().IsFirstStoryTold()) return StartGame();
    phase = Phase::Story;
    // The story is remembered as told only once it has ended, so a player who quits halfway sees
    // it again.
    Director().TellFirstStory(Bind(this, [this] {
        Director().RememberFirstStoryTold();
        StartGame();
    }));
}

void GameManager::StartGame() {
    phase = Phase::Playing;
    Director().Begin();
    CheckSuspend(false);
    OnGameStart();
}

void GameManager::PollReachability() {
    const NetworkReachability current = Application::InternetReachability();
    if (current == networkReachability) return;
    SetNetworkReachability(current);
    OnNetworkReachabilityChange(current);
}

// Raises no event, so the first reading in Awake is silent. Whenever a connection is found and the
// server's time is still unknown, it asks for that again.
void GameManager::SetNetworkReachability(NetworkReachability value) {
    networkReachability = value;
    if (IsNetworkAvailable() && !timeChecker.IsServerTimeReceived()) timeChecker.CheckServerTime();
}

void GameManager::CheckSuspend(bool isEnteredBackground) {
    const DateTime now = CurrentDateTime();
    // With no stored change the span is zero. Leaving at 10:00 and returning at 10:05 reports five
    // minutes away.
    const TimeSpan span = now - LastStateChange.Or(now);
    if (isEnteredBackground) {
        OnGameSuspend(true, span);
    } else {
        // The span is captured by value because the stored time is overwritten below, before the
        // routine raises the event.
        StartRoutine(CallInNextFrame([span] { OnGameSuspend(false, span); }));
    }
    LastStateChange = now;
}

GameDirector& GameManager::Director() {
    if (!director) throw std::logic_error("The game has not been registered with GameManager::Direct");
    return *director;
}

void GameManager::Freeze() {
    isGamePaused = true;
    GUIManager::InputDisable(this);
    // Looks the managers up without creating them, as there is no point in making one just to
    // silence it.
    if (const auto audio = AudioManager::InstanceIfExist()) {
        audio->DisableMusic();
        audio->DisableSounds();
    }
    if (SoundsManager::InstanceIfExist()) SoundsManager::SetVolume(0);
}

void GameManager::CustomGUI_OnDebugGUI() {
    const TextStyle style{30, Color::Hex(0xff00ff), TextAnchor::UpperLeft, Font::Title};
    // Unscaled time keeps the figure true in slow motion: a frame of 0.02 s reads 50 fps at any
    // time scale.
    DebugGui::Label({10, 10, 200, 30}, fmt::format("{:.0f} fps", 1 / Time::UnscaledDelta()), style);
    DebugGui::Label({10, 40, 200, 30}, fmt::format("{} MB", Device::ResidentMemory() / (1024 * 1024)), style);
}
