#pragma once

#include <deque>

#include "frame/app/Timer.h"
#include "gui/core/GUIScreen.h"

class AnnouncerText;
class ConsumableObject;
class Curve;
class DailyQuest;
class GUIDailyQuestIngameCell;
class GUILayoutCell;
class GUIPopup;
class MenuScreenElements;
class MicroAchievement;
class RuntimeAchievement;
class SkeletonAnimation;
class vx2dBaseSprite;
class vx2dTextMesh;
class vx2dUIItem;
enum class SkinType;
enum class StageLevelStates;

/// The HUD, which lies over the level for the whole run. It turns touches into the swipe events that all play rests on,
/// arranges its buttons and counters for the menu, the flight or a full screen, and announces quests won in flight.
class UniversalScreen final : public GUIScreen {
public:
    // Positions are the touch's own, in screen pixels: each listener measures the swipe for itself. The tower's events
    // take the place of the plain ones while the tower is up.
    /// Every frame while a finger is down, moving or not, with a heart or without.
    static inline Event<Vector2> OnSwipeChanged;
    static inline Event<Vector2> OnSwipeChangedTower;
    static inline Event<> OnSwipeFinished;
    static inline Event<> OnSwipeFinishedTower;
    /// Only while the player has a heart.
    static inline Event<Vector2> OnSwipeStarted;
    static inline Event<Vector2> OnSwipeStartedTower;

    static inline Event<> OnTowerButtonClick;
    static inline Event<> OnDebugRestart;
    /// After the pause popup has been asked for.
    static inline Event<> OnPauseButtonClick;

    using GUIScreen::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

    void ShowSwipeToLaunch();
    void HideSwipeToLaunch();

    /// Flashes the queued achievements one after another.
    void ShowAchievement();

    /// Gives all of the control's tweens this duration and curve.
    static void ApplyControlSettings(GUIControl& control, float duration, const Curve& curve);
    /// Leaves a control alone that already rests where it should.
    static void UpdateControlVisibility(GUIControl& control, bool isNeedShow, bool isImmediately);

    /// The menu's buttons ask this first: they can still be pressed while they slide away after the first touch.
    static bool IsInMenu();

private:
    /// None outside a stage.
    static StageLevelStates MatchState();
    static int HeartCount();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Touches and buttons: UniversalScreen.cpp.
    void ListenForHint();
    void TouchField_OnDown();
    void TouchField_OnUp();
    void ShowThrowTutorial();
    /// Points the hint's hand and words along the pull that throws.
    void AimSwipeToLaunch();
    void ListenToButtons();
    void CoinsButton_OnClick();
    void SettingButton_OnClick();
    void AchievementsButton_OnClick();
    void MenuButtom_OnClick();
    void CustomGUI_OnDebugGUI();
    static void CreateLevel(std::string_view levelID);

    // Layouts and counters: UniversalScreenLayout.cpp.
    void ListenForLayout();
    void StageLevelStateMachineState_OnLevelStateEnter(StageLevelStates state);
    void GUIScreen_OnScreenShow(GUIScreen& screen);
    void GUIScreenManager_OnActiveScreenHide(GUIScreenType type);
    void GUIPopup_OnPopupHide(GUIPopup& popup);
    void StatisticsManager_OnCoinsChanged();
    void ConsumableObject_OnChangeCount(ConsumableObject& consumable);
    void SkinsPopup_OnChangeSkin(SkinType skinType);
    void AdvertisingManager_OnBannerShow(bool isShown);
    void EnterMainMenu();
    void ShowMenuButtons();
    void HideMenuButtons();
    void HideAllButtonsImmediately();
    void SetTowerObjectsActive(bool isActive);
    void SetCoinsCount();
    void SetHeartCount();

    // Toasts: UniversalScreenToasts.cpp.
    void DailyQuestBase_OnQuestComplete(DailyQuest& quest);
    void DailyQuestShow();
    void UpdateDailyQuest();
    void DailyQuesHideAction();
    void CelebrateIfComplete();

    Ref<SceneObject> rootLayouter;
    Ref<Transform> coinsEffectTransform;
    Ref<vx2dBaseSprite> backgroundAnnouncerSprite;
    Ref<GUIControl> achievementControl;
    Ref<RuntimeAchievement> achievementAnnouncer;
    Ref<vx2dUIItem> touchField;
    Ref<GUIControl> swipeToLaunchControl;
    Ref<GUIControl> flingLessonControl;  ///< Says in words what the mid-air lesson's arrow and hand show.
    Ref<SkeletonAnimation> fingerAnimation;
    std::string swipeToLaunchAnimationName;
    Ref<vx2dTextMesh> swipeToLaunchLabel;  ///< Says which way the pull goes, as the hand shows it.

    // One button is settings in the menu, pause in play and back on a full screen.
    Ref<GUIControl> settingsButtonControl;
    Ref<vx2dUIItem> settingButton;
    Ref<vx2dBaseSprite> settingButtonSprite;
    std::string settingSpriteName;
    std::string pauseSpriteName;
    std::string backSpriteName;

    Ref<vx2dUIItem> achievementsButton;
    Ref<GUIControl> achievementButtonControl;
    Ref<vx2dUIItem> dailyQuestButton;
    Ref<GUIControl> dailyQuestButtonControl;
    Ref<vx2dUIItem> penguinSkinButton;
    Ref<GUIControl> penguinSkinButtonControl;
    Ref<vx2dBaseSprite> penguinSkinIcon;
    Ref<vx2dUIItem> coinsButton;
    Ref<vx2dTextMesh> coinsLabel;
    Ref<GUIControl> coinsControl;
    Ref<vx2dUIItem> heartButton;
    Ref<vx2dTextMesh> heartLabel;
    Ref<GUIControl> heartsButtonControl;
    Ref<SceneObject> announcerRoot;
    Ref<AnnouncerText> announcerPopupTemplate;
    Ref<GUIControl> ingameCoinsControl;
    Ref<GUIControl> dailyQuestControl;
    Ref<GUIDailyQuestIngameCell> activeGUIDailyQuest;
    float timeDayliQuestShow = 2;  ///< Seconds of scaled time.
    Ref<vx2dUIItem> menuButtom;
    std::vector<Ref<SceneObject>> towerSceneObjects;
    std::vector<Ref<SceneObject>> usualSceneObjects;
    Ref<GUILayoutCell> bannerCell;
    Ref<MenuScreenElements> menuScreenElements;

    std::deque<Ref<DailyQuest>> dailyQuestQueue;
    std::deque<Ref<MicroAchievement>> achievementsQueue;
    Timer dailyQuestHideTimer;
    int dailyQuestShowCount = 0;  ///< Tells the late end of a hide that another quest has come up since.
    bool isTowerMode = false;
    Vector2 scrollPosition{0};

    COMPONENT(UniversalScreen, GUIScreen, rootLayouter, coinsEffectTransform, backgroundAnnouncerSprite,
              achievementControl, achievementAnnouncer, touchField, swipeToLaunchControl, flingLessonControl,
              fingerAnimation, swipeToLaunchAnimationName, swipeToLaunchLabel, settingsButtonControl, settingButton,
              settingButtonSprite, settingSpriteName, pauseSpriteName, backSpriteName, achievementsButton,
              achievementButtonControl, dailyQuestButton, dailyQuestButtonControl, penguinSkinButton,
              penguinSkinButtonControl, penguinSkinIcon, coinsButton, coinsLabel, coinsControl, heartButton, heartLabel,
              heartsButtonControl, announcerRoot, announcerPopupTemplate, ingameCoinsControl, dailyQuestControl,
              activeGUIDailyQuest, timeDayliQuestShow, menuButtom, towerSceneObjects, usualSceneObjects, bannerCell,
              menuScreenElements)
};
