#pragma once

#include "engine/host/Application.h"
#include "frame/app/SingletonBehaviour.h"
#include "frame/app/TimeChecker.h"
#include "frame/app/TimeScaleController.h"

class GameManager;
class GUIPopup;
class GUIScreen;
enum class VibrationType;

/// The game that the GameManager leads through its start and its frames, which the frame knows only through this. The
/// game registers one before its first scene loads (`GameManager::Direct`).
class GameDirector {
public:
    virtual ~GameDirector() = default;

    /// On waking, before any manager is made.
    virtual void Prepare() = 0;
    /// At the end of waking, the pre-load managers made.
    virtual void Wake(GameManager& game) = 0;
    /// Whenever the GameManager is enabled: `game.Listen` lasts until it is disabled.
    virtual void Enable(GameManager& game) = 0;
    /// Leads a new player through the consent that the law asks for; `passed` runs once, at once for a returning one.
    virtual void AskConsent(Callback<> passed) = 0;
    /// Every manager made; `skipTutorials` for development.
    virtual void Load(bool skipTutorials) = 0;
    /// With the loader up and input on. Whether the first launch's subscription offer is due before the first story.
    virtual bool OpenAndOfferSubscription() = 0;
    virtual bool IsFirstStoryTold() = 0;
    /// `ended` runs once the first story has ended.
    virtual void TellFirstStory(Callback<> ended) = 0;
    virtual void RememberFirstStoryTold() = 0;
    /// The first level begins.
    virtual void Begin() = 0;

    /// Each frame while the level runs.
    virtual void FixedUpdateLevel(float delta) = 0;
    virtual void UpdateLevel(float delta) = 0;
    virtual void LateUpdateLevel(float delta) = 0;
    /// Each frame once the consent is given, paused or not.
    virtual void UpdateUnpaused(float unscaledDelta) = 0;

    virtual void PlayVibration(VibrationType type) = 0;
};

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

    /// Once, before the first scene loads; the director outlives every GameManager.
    static void Direct(GameDirector& game) { director = &game; }
    /// For the director: lasts while this manager is enabled.
    using Component::Listen;
    /// True on going to the background, false on the return.
    void CheckSuspend(bool isEnteredBackground);
    /// The player's data is being deleted: nothing undoes this, and the game stays frozen and silent until it is
    /// restarted.
    void Freeze();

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
    static GameDirector& Director();

    static inline const Stored<DateTime> LastStateChange{"last_background_state_change_time", StoredRule::PastTime()};

    void GUIScreen_OnScreenHide(GUIScreen& screen);
    void GUIPopup_OnPopupHide(GUIPopup& popup);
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
    static inline GameDirector* director = nullptr;

    COMPONENT(GameManager, Component, preLoadManagersTemplates, postLoadManagersTemplates, isTutorialComplete,
              isEnableBlur)
};
