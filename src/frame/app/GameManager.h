#pragma once

#include "engine/host/Application.h"
#include "frame/app/ConsentGate.h"
#include "frame/app/SingletonBehaviour.h"
#include "frame/app/TimeChecker.h"
#include "frame/app/TimeScaleController.h"

class ConsumablesManager;
class GUIPopup;
class GUIScreen;
class LevelsManager;
enum class VibrationType;

/// The root of the running game. It makes the managers, leads through the ConsentGate to the first level, hands each
/// frame to the level, and turns what happens to the application into events.
///
///     wake: pre-load managers -> consent gate -> post-load managers, OnGameLoaded -> the loader begins to hide
///     -> perhaps a subscription offer and the first story -> OnGameStart
class GameManager final : public SingletonBehaviour<GameManager> {
public:
    /// Every manager exists. For a returning player OnGameStart is raised inside this, from the loader's handler.
    static inline Event<> OnGameLoaded;
    /// Once a run.
    static inline Event<> OnGameStart;
    static inline Event<> OnGameRestart;
    static inline Event<> OnGameStop;
    /// True at once on going to the background, with the time spent in front. False at the end of the frame of the
    /// return, or of the game's start, with the time spent away.
    static inline Event<bool, TimeSpan> OnGameSuspend;
    /// The application's pause, not PauseGame.
    static inline Event<bool> OnGamePause;
    /// On pause and on quit, just before the player's state is saved.
    static inline Event<> OnApplicationStop;
    static inline Event<> OnGameMemoryWarning;
    static inline Event<NetworkReachability> OnNetworkReachabilityChange;

    /// The clock of everything that is timed in the real world: see TimeChecker.
    static DateTime CurrentDateTime() { return GetTimeChecker().CurrentTime(); }
    static DateTime UtcDateTime() { return TimeChecker::LastRealUtcDate; }
    static TimeChecker& GetTimeChecker() { return Instance()->timeChecker; }

    /// A pause holds the level and the time-scale ramp, but neither physics nor hearts and boosters. Pauses do not
    /// nest.
    static bool IsGamePaused() { return Instance()->isGamePaused; }
    static void PauseGame() { Instance()->isGamePaused = true; }
    static void ResumeGame() { Instance()->isGamePaused = false; }

    /// The only way in which the time scale changes: see TimeScaleController. An empty curve is a straight ramp.
    static void ChangeTimeScale(float resultTimeScale, float duration, const Curve& curve, int priority, bool isForced,
                                Callback<> callback = nullptr) {
        Instance()->timeController.SetTimeScaleDesc({isForced, priority, resultTimeScale, duration, curve}, callback);
    }

    /// As of the last poll.
    static NetworkReachability GetNetworkReachability() { return Instance()->networkReachability; }
    static bool IsNetworkAvailable() { return GetNetworkReachability() != NetworkReachability::NotReachable; }

    static bool IsEnableBlur() { return Instance()->isEnableBlur; }
    static float RetinaMultiplier();
    static void PlayVibration(VibrationType type);

    static void RestartGame();
    static void StopGame() { OnGameStop(); }
    /// Calls at the end of this frame, whatever the name says.
    static Routine CallInNextFrame(Callback<> action);

private:
    enum class Phase { Consent, Loading, SubscriptionOffer, Story, Playing };

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    void LoadManagers(std::span<const Ref<SceneObject>> templates);
    void StartApplication();
    void TellStoryAndStart();
    void StartGame();
    bool IsLevelRunning() const { return phase != Phase::Consent && !isGamePaused; }
    void PollReachability();
    void SetNetworkReachability(NetworkReachability value);
    void CheckSuspend(bool isEnteredBackground);

    static inline const Stored<DateTime> LastStateChange{"last_background_state_change_time", StoredRule::PastTime()};

    void GUIScreen_OnScreenHide(GUIScreen& screen);
    void GUIPopup_OnPopupHide(GUIPopup& popup);
    void QvPrivacyManager_OnPersonalDataDeletingDetect();
    void CustomGUI_OnDebugGUI();

    std::vector<Ref<SceneObject>> preLoadManagersTemplates;
    std::vector<Ref<SceneObject>> postLoadManagersTemplates;
    bool isTutorialComplete = false;  ///< Skips the tutorials, for development.
    bool isEnableBlur = false;

    Phase phase = Phase::Consent;
    bool isSubscriptionOfferDue = false;
    bool isGamePaused = false;
    NetworkReachability networkReachability = NetworkReachability::NotReachable;
    TimeScaleController timeController;
    TimeChecker timeChecker;
    ConsentGate consentGate;
    Ref<LevelsManager> cachedLevelManager;
    Ref<ConsumablesManager> cachedConsumablesManager;

    COMPONENT(GameManager, Component, preLoadManagersTemplates, postLoadManagersTemplates, isTutorialComplete,
              isEnableBlur)
};
