/*
 * Turns the touch field's presses into the static swipe events and runs the launch hint and the
 * HUD's buttons. OnEnable makes the subscriptions for all three parts of the class; after that a
 * press goes out from TouchField_OnDown, the finger's position from Update and the release from
 * TouchField_OnUp. The isTowerMode flag, shared with the layout code, decides whether the plain
 * events or the tower's are raised. Whether the game is in the menu is not stored here but asked
 * of the current stage each time, so a button's answer depends on the moment it is pressed.
 */
#include "screens/hud/UniversalScreen.h"

#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/DebugGui.h"
#include "flight/CharacterLayer.h"
#include "flight/aiming/AbilityBase.h"
#include "flight/aiming/AbilityTutorialPopup.h"
#include "flight/announcers/AnnouncerText.h"
#include "flight/camera/CameraController.h"
#include "flight/characters/CharacterBear.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/characters/RevivePenguin.h"
#include "flight/consumables/ConsumablesManager.h"
#include "flight/obstacles/ObstacleFinish.h"
#include "flight/obstacles/tutorials/ObstacleFlyTutorial.h"
#include "frame/app/CustomDebug.h"
#include "frame/app/CustomGUI.h"
#include "frame/app/GameManager.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUIManager.h"
#include "gui/core/LocalizationKeys.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "levels/LevelsManager.h"
#include "levels/StageLevel.h"
#include "levels/format/StageLevelsId.h"
#include "levels/match/StageLevelStateMachineState.h"
#include "meta/achievements/RuntimeAchievement.h"
#include "meta/quests/DailyQuest.h"
#include "meta/quests/GUIDailyQuestIngameCell.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/privacy/QvPrivacyManager.h"
#include "screens/hud/MenuScreenElements.h"
#include "services/analytics/AnalyticsKeys.h"

REGISTER(UniversalScreen)

namespace {

// Advancing by a millisecond right after SetAnimation puts the hand into the clip's opening pose
// at once, so the pose it held before is not seen for a frame.
constexpr float FirstPoseSeconds = 0.001f;

void PlayClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
}

void ClickToOpen(PopupType popup) {
    PlayClick();
    GUIManager::ShowPopup(popup);
}

// These are the two screens for which GUIScreen_OnScreenShow gives the button its back sprite, so
// both lists have to change together. No active screen counts as false, and the press then means
// settings or pause.
bool IsLeftByBackButton(const GUIScreen* screen) {
    return screen &&
           (screen->ScreenType() == GUIScreenType::Achievements || screen->ScreenType() == GUIScreenType::Gift);
}

}  // namespace

void UniversalScreen::ShowSwipeToLaunch() {
    const bool knowsTheThrow = StatisticsManager::IsThrowTutorialShown;
    // This only keeps a new hint from coming up; one already on screen is left as it is.
    if (knowsTheThrow && StatisticsManager::IsUpgradeTutorialAvailable()) return;

    UpdateControlVisibility(*swipeToLaunchControl, true, false);
    // Until the throw popup has been seen the control appears without the hand. The popup's
    // closing calls this method again through GUIPopup_OnPopupHide, and by then the flag is set
    // and the hand joins in.
    if (!knowsTheThrow) return;
    AimSwipeToLaunch();
    fingerAnimation->GetObject().SetActive(true);
    fingerAnimation->SetAnimation(0, swipeToLaunchAnimationName, true);
    fingerAnimation->Advance(FirstPoseSeconds);
}

// The lesson throws only along its arrow, which may lean; past the lessons any pull throws, and the hint pulls
// straight.
void UniversalScreen::AimSwipeToLaunch() {
    // The hand turns against the sign of the aim and the words follow the sign: an aim of 20 turns
    // it by -20 and says left, -20 turns it by 20 and says right, 0 leaves it straight with the
    // plain text.
    const float aim = StatisticsManager::IsSecondTutorialPhaseComplete() ? 0 : CharacterBear::LessonAim();
    fingerAnimation->GetTransform().SetLocalRotation(FromAngle(-aim));
    swipeToLaunchLabel->SetText(aim > 0   ? LocalizationKeys::HUD_SWIPE_LEFT
                                : aim < 0 ? LocalizationKeys::HUD_SWIPE_RIGHT
                                          : LocalizationKeys::HUD_SWIPE);
}

void UniversalScreen::HideSwipeToLaunch() {
    swipeToLaunchControl->Hide();
    // The hand has its own switch because ShowSwipeToLaunch can show the control without it.
    fingerAnimation->GetObject().SetActive(false);
}

StageLevelStates UniversalScreen::MatchState() {
    // With no stage loaded the answer is None, so IsInMenu is false and the buttons that work only
    // in the menu do nothing.
    const Ref<StageLevel> stage = LevelsManager::CurrentStageLevel();
    return stage ? stage->CurrentStageLevelState() : StageLevelStates::None;
}

bool UniversalScreen::IsInMenu() {
    return MatchState() == StageLevelStates::MainMenu;
}

int UniversalScreen::HeartCount() {
    const ConsumableObject* hearts = ConsumablesManager::Instance()->Find(ConsumablesType::Heart);
    // A heart object that cannot be found counts as no hearts, and a touch then opens the hearts
    // popup.
    return hearts ? hearts->Count() : 0;
}

void UniversalScreen::Awake() {
    // Both references are optional; if either is missing, no announcer is made. Otherwise the copy
    // lives under announcerRoot.
    if (!announcerPopupTemplate || !announcerRoot) return;
    Instantiate(*announcerPopupTemplate, &announcerRoot->GetTransform()).Initialize(backgroundAnnouncerSprite.Get());
}

void UniversalScreen::OnEnable() {
    Listen(touchField->OnDown, &UniversalScreen::TouchField_OnDown);
    Listen(touchField->OnUp, &UniversalScreen::TouchField_OnUp);
    Listen(DailyQuest::OnQuestComplete, &UniversalScreen::DailyQuestBase_OnQuestComplete);
    Listen(CustomGUI::OnDebugGUI(), &UniversalScreen::CustomGUI_OnDebugGUI);
    ListenForHint();
    ListenToButtons();
    ListenForLayout();
}

void UniversalScreen::Update() {
    dailyQuestHideTimer.Update(Time::Delta());
    // The choice yields a reference to one of the two events, which is then raised. It does not
    // look at hearts, so a listener may get positions for a press that never had an
    // OnSwipeStarted.
    if (touchField->IsPressed()) (isTowerMode ? OnSwipeChangedTower : OnSwipeChanged)(touchField->GetTouch().position);
}

void UniversalScreen::ListenForHint() {
    Listen(CharacterBear::OnThrowTutorialStarted, &UniversalScreen::ShowSwipeToLaunch);
    Listen(CharacterBear::OnThrowStopped, &UniversalScreen::ShowSwipeToLaunch);
    Listen(MenuScreenElements::OnTutorialBoosterFinish, &UniversalScreen::ShowSwipeToLaunch);

    Listen(CharacterBear::OnThrowStarted, &UniversalScreen::HideSwipeToLaunch);
    Listen(CharacterBear::OnCharacterLaunch, &UniversalScreen::HideSwipeToLaunch);
    Listen(AbilityBase::OnAbilityUsed, &UniversalScreen::HideSwipeToLaunch);
    // The lifeguard waits for a pull to bat the penguin back up, and nothing else says so.
    Listen(RevivePenguin::OnBlockedAbility, [this](bool isBlocked) {
        // Only the end of the block brings the hint up; its beginning changes nothing here.
        if (!isBlocked) ShowSwipeToLaunch();
    });
    Listen(MenuScreenElements::OnTutorialBoosterStart, &UniversalScreen::HideSwipeToLaunch);

    // Time stands still through the lesson, so the words have to say what the moving hand only hints at.
    Listen(ObstacleFlyTutorial::OnFlyTutorialEnter,
           [this](float) { UpdateControlVisibility(*flingLessonControl, true, false); });
    Listen(ObstacleFlyTutorial::OnFlyTutorialComplete,
           [this] { UpdateControlVisibility(*flingLessonControl, false, false); });
    // Home from the pause popup leaves the lesson unfinished.
    Listen(StageLevelStateMachineState::OnLevelStateEnter, [this](StageLevelStates state) {
        // Hidden without animation, so that the words do not linger over the restarted level. If
        // the lesson was finished in the usual way, the control is already hidden and this does
        // nothing.
        if (state == StageLevelStates::Restart) UpdateControlVisibility(*flingLessonControl, false, true);
    });
}

void UniversalScreen::TouchField_OnDown() {
    const Vector2 position = touchField->GetTouch().position;
    // The tower comes before the heart check, so swiping there needs no heart and sets off no
    // throw lesson.
    if (isTowerMode) {
        OnSwipeStartedTower(position);
        return;
    }
    if (HeartCount() <= 0) {
        GUIManager::ShowPopup(PopupType::HeartsBankPopup);
        return;
    }

    CustomDebug::Log("TouchField_OnDown");
    OnSwipeStarted(position);

    // The lessons below end with the second phase. Before that, the first touch opens the throw
    // popup, and later touches that begin in the menu fade the scene around the throw.
    if (StatisticsManager::IsSecondTutorialPhaseComplete()) return;
    if (!StatisticsManager::IsThrowTutorialShown) {
        ShowThrowTutorial();
    } else if (IsInMenu()) {
        LevelsManager::CurrentLevel()->CachedCameraController()->FadeCamera(CharacterLayer::ThrowLessonFade,
                                                                            CharacterLayer::Name);
    }
}

void UniversalScreen::TouchField_OnUp() {
    (isTowerMode ? OnSwipeFinishedTower : OnSwipeFinished)();
}

void UniversalScreen::ShowThrowTutorial() {
    // The finger is still down when the popup is asked for; letting go of it here ends the pull
    // that this touch began.
    touchField->Release();
    // Must come before the popup's callback sets IsThrowTutorialShown: at this point the hint
    // shows its words without the hand.
    ShowSwipeToLaunch();
    GUIManager::ShowPopup(PopupType::AbilityTutorial, false, nullptr, Bind(this, [this](GUIPopup& popup) {
                              auto* tutorial = dynamic_cast<AbilityTutorialPopup*>(&popup);
                              // The flag is set only after the popup has turned out to be the
                              // tutorial. If it is anything else, the next touch tries the lesson
                              // again.
                              if (!tutorial) return;
                              tutorial->Initialize(AbilityTutorialPopup::TutorialType::Throw);
                              StatisticsManager::IsThrowTutorialShown = true;
                              // Gives the HUD its input back while the popup is up, so the touch
                              // field can take the pull being taught.
                              GUIManager::InputEnable(this);
                          }));
}

void UniversalScreen::ListenToButtons() {
    Listen(coinsButton->OnClick, &UniversalScreen::CoinsButton_OnClick);
    Listen(settingButton->OnClick, &UniversalScreen::SettingButton_OnClick);
    Listen(achievementsButton->OnClick, &UniversalScreen::AchievementsButton_OnClick);
    Listen(menuButtom->OnClick, &UniversalScreen::MenuButtom_OnClick);
    const auto opensInMenu = [this](vx2dUIItem& button, PopupType popup) {
        // The popup is captured by value because the handler outlives this call.
        Listen(button.OnClick, [popup] {
            if (IsInMenu()) ClickToOpen(popup);
        });
    };
    opensInMenu(*dailyQuestButton, PopupType::DailyQuest);
    opensInMenu(*heartButton, PopupType::HeartsBankPopup);
    opensInMenu(*penguinSkinButton, PopupType::Skins);
}

void UniversalScreen::CoinsButton_OnClick() {
    // Not tied to the menu, unlike the quest, heart and skin buttons: the coin counter is also
    // shown while aiming.
    ClickToOpen(PopupType::MiniBank);
    StatisticsManager::SendAnalytics(AnalyticsKeys::EngineAnalitics::MINIBANK_MENU_BUTTON);
}

void UniversalScreen::SettingButton_OnClick() {
    PlayClick();
    // Asked before the menu check, since these screens lie over the menu and the stage can still
    // be in its MainMenu state. The other order would open the settings instead of going back.
    if (IsLeftByBackButton(GUIManager::ActiveScreen())) {
        GUIManager::HideActiveScreen();
    } else if (IsInMenu()) {
        GUIManager::ShowPopup(QvPrivacyManager::IsPrivacyButtonAvailable() ? PopupType::Settings
                                                                           : PopupType::SettingsWithoutPrivate);
    } else {
        GUIManager::ShowPopup(PopupType::Pause);
        OnPauseButtonClick();
    }
}

void UniversalScreen::AchievementsButton_OnClick() {
    // Checked before the click sound, so a press on the button while it slides away is silent as
    // well.
    if (!IsInMenu()) return;
    PlayClick();
    StatisticsManager::SendAnalytics(AnalyticsKeys::EngineAnalitics::ACHIVEMENTS_MENU_ENTER);
    GUIManager::ShowScreen(GUIScreenType::Achievements);
}

void UniversalScreen::MenuButtom_OnClick() {
    // Listeners hear of the press while tower mode is still on. Clearing it sends later touches to
    // the plain events again; the usual scene objects come back only in EnterMainMenu.
    OnTowerButtonClick();
    isTowerMode = false;
    SetTowerObjectsActive(false);
    PlayClick();
    GUIManager::HideActiveScreen();
}

void UniversalScreen::CustomGUI_OnDebugGUI() {
    const float retina = GameManager::RetinaMultiplier();
    const float side = 300 * retina;
    const float rowHeight = 100 * retina;

    // The larger text is meant for the level list alone, so the shared style is kept and put back
    // after the scroll view. Anything that returns in between would leave it changed for the rest
    // of the debug GUI.
    const TextStyle usualStyle = std::exchange(DebugGui::buttonStyle, TextStyle{40 * retina});
    // The content is as tall as all rows together: with a multiplier of 2 the window is 600 high
    // and a row 200, so ten levels make 2000 to scroll through.
    scrollPosition = DebugGui::BeginScrollView({250, 300, side, side}, scrollPosition,
                                               {0, 0, side, rowHeight * StageLevelsId::All.size()});
    Rect row{0, 0, side, rowHeight};
    for (const std::string_view levelID : StageLevelsId::All) {
        if (DebugGui::Button(row, std::string(levelID))) CreateLevel(levelID);
        row.y += rowHeight;
    }
    DebugGui::EndScrollView();
    DebugGui::buttonStyle = usualStyle;

    if (!DebugGui::Button({0, 0, 200, 200}, "Tower")) return;
    // In flight the penguin is frozen first and the level is then left through the finish's own
    // event. In any other state the tower screen is simply shown.
    if (MatchState() == StageLevelStates::Flying) {
        LevelsManager::CurrentLevel()->GetFlyingPenguinCharacter()->SetIsFreezePenguinPosition(true);
        ObstacleFinish::OnNeedChangeLevel();
    } else {
        GUIManager::ShowScreen(GUIScreenType::Tower);
    }
}

void UniversalScreen::CreateLevel(std::string_view levelID) {
    // The id is stored before the event, so that whoever restarts the level finds the new one.
    LevelsManager::CurrentStageLevelID() = std::string(levelID);
    OnDebugRestart();
}
