/*
 * Carries one attempt at a stage from the menu to its result. Events from the bear, the penguin,
 * the popups and the screen become triggers for the match graph; the graph reports each state it
 * enters, and StageLevelStateMachineState_OnLevelStateEnter does that state's work. Coins add up
 * in `totalCoinsCollected` until Win or Lose pays them out, and both go through RecordMatch first.
 * Leaving for the tower or restarting hands control to LevelsManager and the curtain.
 */
#include "levels/StageLevel.h"

#include "engine/render/Camera.h"
#include "flight/TimePriority.h"
#include "flight/aiming/AbilityBase.h"
#include "flight/camera/CameraController.h"
#include "flight/characters/CharacterBear.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/obstacles/ObstacleCoin.h"
#include "flight/obstacles/ObstacleFinish.h"
#include "frame/app/GameManager.h"
#include "frame/app/Scheduler.h"
#include "gui/core/GUIManager.h"
#include "levels/LevelsManager.h"
#include "levels/backgrounds/BackgroundManager.h"
#include "levels/building/LevelsCreaterManager.h"
#include "levels/match/StageLevelStateMachineParameters.h"
#include "levels/match/StageLevelStateMachineState.h"
#include "meta/statistics/StatisticsManager.h"
#include "screens/hud/UniversalScreen.h"
#include "screens/popups/PausePopup.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/popups/MoneyPopup.h"
#include "shop/popups/RevivePopup.h"

REGISTER(StageLevel)

using namespace StageLevelStateMachineParameters;
namespace Events = AnalyticsKeys::EngineAnalitics;
namespace Keys = AnalyticsKeys::ParametersKeys;

namespace {

constexpr float LowestReviveHeight = 20;
/// The white splash covers the screen by then.
constexpr float StoryDelay = 0.4f;

}  // namespace

void StageLevel::OnEnable() {
    Level::OnEnable();
    Listen(StageLevelStateMachineState::OnLevelStateEnter, &StageLevel::StageLevelStateMachineState_OnLevelStateEnter);

    Listen(UniversalScreen::OnSwipeStarted, [this] {
        if (currentState == StageLevelStates::MainMenu) Trigger(CATCH_PENGUIN);
        // A touch before the menu is back keeps the aim: the bear has taken it already.
        if (currentState == StageLevelStates::Aiming) levelStateMachine->ResetTrigger(WEAK_SWIPE);
    });
    Listen(CharacterBear::OnWeakSwipe, [this] {
        Trigger(WEAK_SWIPE);
        // Makes the next entry into Aiming skip CatchPenguin, because the bear is already holding
        // him.
        isWeakSwipe = true;
    });
    // A pull let go before the bear was ready throws nothing either, and goes back to the menu the same way. The bear
    // has caught the penguin by then, and must not catch him twice.
    Listen(CharacterBear::OnThrowStopped, [this] {
        if (currentState != StageLevelStates::Aiming) return;
        Trigger(WEAK_SWIPE);
        isWeakSwipe = true;
    });
    Listen(CharacterBear::OnCharacterLaunch, [this] { Trigger(FLYING); });

    Listen(UniversalScreen::OnPauseButtonClick, [this] { Trigger(PAUSE); });
    // The same trigger serves a launch, the end of a pause and the first ability after a rescue;
    // entering Flying resumes the level if it was paused.
    Listen(PausePopup::OnPlayButtonClick, [this] { Trigger(FLYING); });
    Listen(PausePopup::OnHomeButtonClick, [this] { Trigger(RESTART); });
    Listen(UniversalScreen::OnTowerButtonClick, [this] { Trigger(RESTART); });

    // Whether a revive is on offer is settled at the moment of death, from the allowance and the
    // penguin's height.
    Listen(FlyingPenguinCharacter::OnCharacterDeath,
           [this] { Trigger(IsReviveAvailable() ? REVIVE : REVIVE_DECLINE); });
    Listen(FlyingPenguinCharacter::OnCharacterSavedByShield, [this] { Trigger(SAVED_BY_SHIELD); });
    Listen(RevivePopup::OnReviveResult, &StageLevel::RevivePopup_OnReviveResult);
    // After a rescue the match waits for an ability before it counts as flying again. In other
    // states using one triggers nothing.
    Listen(AbilityBase::OnAbilityUsed, [this] {
        if (currentState == StageLevelStates::SavedByShield || currentState == StageLevelStates::ReviveAccepted)
            Trigger(FLYING);
    });

    Listen(ObstacleFinish::OnNeedChangeLevel, [this] { levelStateMachine->SetBool(LEVEL_COMPLETE, true); });
    Listen(ObstacleCoin::OnCoinGained, [this](int amount) { totalCoinsCollected += amount; });
}

void StageLevel::Trigger(std::string_view name) {
    levelStateMachine->SetTrigger(name);
}

bool StageLevel::Initialize(Background* background, bool isChange, const StageLevelInfo& info) {
    currentStageInfo = info;
    // The stage's objects are loaded under `objectsTransform` before the base class checks whether
    // the level can be played.
    LevelsCreaterManager::Instance()->LoadLevel(info.levelID, *objectsTransform);
    return Level::Initialize(background, isChange);
}

void StageLevel::StartLevel() {
    // Set before the base class starts the level, so the trigger is already waiting when
    // OnStageStart and OnStart fire.
    Trigger(MENU_TRIGGER);
    OnStageStart(currentStageInfo);
    Level::StartLevel();
}

bool StageLevel::IsReviveAvailable() const {
    // The allowance is checked first, so the penguin is looked at only if a revive is left. He
    // must be strictly above the limit: a death at height 20 is final, one at 21 is not.
    return Level::IsReviveAvailable() && GetFlyingPenguinCharacter()->GetTransform().Position().y > LowestReviveHeight;
}

void StageLevel::StageLevelStateMachineState_OnLevelStateEnter(StageLevelStates state) {
    // Stored before the work below, so that a popup or listener it sets off finds the new state.
    currentState = state;
    switch (state) {
        using enum StageLevelStates;
        case MainMenu: PlaceCameraAtStart(); break;
        case Aiming:
            if (!isWeakSwipe) BearCharacter()->CatchPenguin();
            break;
        case Flying: ResumeLevel(); break;
        // Pauses this level only. The manager still counts as running, and UpdateLevel returns
        // early by itself.
        case Pause: PauseLevel(); break;
        case Revive: GUIManager::ShowPopup(PopupType::Revive); break;
        case ReviveAccepted: StartRevive(true); break;
        case SavedByShield: StartRevive(false); break;
        case FlyingEarning:
            // Equal to the best distance, within rounding, means that this flight holds the
            // record.
            if (Approximately(StatisticsManager::TopDistance(), CurrentDistance()))
                StatisticsManager::PrevDistance = CurrentDistance();
            break;
        case ResultWin: Win(); break;
        case ResultLose: Lose(); break;
        case KidnappedStory: TellStory(StoryType::Kidnapping); break;
        case FinalStory: TellStory(StoryType::Final); break;
        // The level is taken down in the callback of the closing curtain, not straight away.
        case TowerScreen: GUIManager::CloseAnimation(Bind(this, &StageLevel::GiveWayToTower)); break;
        case Reward: GUIManager::ShowScreen(GUIScreenType::Roulette); break;
        case Restart:
            GameManager::ChangeTimeScale(1, 0, {}, TimePriority::Lowest, true);
            LevelsManager::Instance()->RestartLevel();
            break;
        case None:
        case Treasure:
        case Result: break;
    }
}

void StageLevel::PlaceCameraAtStart() {
    CameraController& camera = *CachedCameraController();
    // The orthographic size is half the height of the view, so this puts its lower edge at 0: a
    // size of 10 shows heights 0 to 20.
    camera.SetCameraPosition({0, camera.GameCamera().OrthographicSize(), BearCharacter()->GetTransform().Position().z},
                             0);
    camera.SetDefaultSize();
}

void StageLevel::RecordMatch(bool isWon) {
    // Stops the level but not the manager. The distance survives the stop and is read below: a
    // total of 500 and a flight of 120 make 620.
    StopLevel();
    StatisticsManager::IsPerfectPassage = isWon;
    StatisticsManager::CountMatch();
    StatisticsManager::SetTotalDistance(StatisticsManager::TotalDistance() + CurrentDistance());
    StatisticsManager::SetTopDistance(CurrentDistance());
}

void StageLevel::SendMatchResult(bool isWon) const {
    StatisticsManager::SendAnalytics(Events::MATCH_RESULT,
                                     {{Keys::LEVEL_NM, currentStageInfo.levelID},
                                      {Keys::RESULT, isWon},
                                      {Keys::MINUTES_IN_GAME, StatisticsManager::MinutesInGame()},
                                      {Keys::COINS_TOTAL, static_cast<float>(totalCoinsCollected)}});
}

void StageLevel::Win() {
    // A handle on the stored count, not a snapshot: assigning to it below changes the stored
    // value.
    const Stored<int> attempt = LevelsManager::CurrentStageLevelPassesCount;
    RecordMatch(true);
    StatisticsManager::MatchCountWithoutUseBooster += 1;
    SendMatchResult(true);
    StatisticsManager::SendAnalytics(Events::MATCH_COMPLETED,
                                     {{Keys::LEVEL_NM, currentStageInfo.levelID}, {Keys::COUNT, attempt.Get()}});
    StatisticsManager::LevelCompleteCount += 1;
    // Reset only after MATCH_COMPLETED has been sent with the count. Two losses raise it from 1 to
    // 3, the win reports 3, and the next stage begins at 1 again.
    attempt = 1;
    StatisticsManager::AddTotalEarnedCoins(totalCoinsCollected);
    // LevelsManager answers this by moving the stored stage on, so it comes last, after the
    // results of the won stage are recorded.
    OnStageComplete(currentStageInfo);
}

void StageLevel::Lose() {
    RecordMatch(false);
    // The stored stage id is left alone, so the restart builds the same stage with a higher
    // attempt number.
    LevelsManager::CurrentStageLevelPassesCount += 1;
    MoneyPopup::Open(PopupType::MoneyFlying, static_cast<float>(totalCoinsCollected), MoneyPopupType::Lose);
    SendMatchResult(false);
    StatisticsManager::AddTotalEarnedCoins(totalCoinsCollected);
}

void StageLevel::TellStory(StoryType story) {
    // Stops the manager as well as the level, so no more ticks arrive while the story is shown.
    LevelsManager::Instance()->StopLevel();
    GUIManager::ShowWhiteSplash();
    const auto present = [this, story] {
        GUIManager::PresentSlideShow(story, Bind(this, [this] { Trigger(STORY_ENDED); }));
    };
    Scheduler::Instance()->CallMethodWithDelay(this, present, StoryDelay);
}

void StageLevel::GiveWayToTower() {
    LevelsManager::Instance()->StopLevel();
    BackgroundManager::Instance()->DestroyBackgrounds();
    Destroy(objectsTransform->GetObject());
    SetResults();
    // The curtain opens from the screen's callback, so the cleared level is not uncovered before
    // it.
    GUIManager::ShowScreen(GUIScreenType::Tower, [] { GUIManager::OpenAnimation(); });
}

void StageLevel::SetResults() {
    // Each call completes at most one phase: the first visit to the tower marks the first, the
    // next two mark the second and third, and later ones change nothing.
    if (!StatisticsManager::IsFirstTutorialPhaseComplete()) {
        StatisticsManager::SetIsFirstTutorialPhaseComplete(true);
    } else if (!StatisticsManager::IsSecondTutorialPhaseComplete()) {
        StatisticsManager::SetIsSecondTutorialPhaseComplete(true);
    } else if (!StatisticsManager::IsThirdTutorialPhaseComplete()) {
        StatisticsManager::SetIsThirdTutorialPhaseComplete(true);
    }
}

void StageLevel::RevivePopup_OnReviveResult(bool isAccepted) {
    Trigger(isAccepted ? REVIVE_ACCEPTED : REVIVE_DECLINE);
    StatisticsManager::SendAnalytics(Events::SAVE_ME,
                                     {{Keys::RESULT, isAccepted}, {Keys::LEVEL_NM, currentStageInfo.levelID}});
}

void StageLevel::GUIPopup_OnPopupHide(GUIPopup& popup) {
    Level::GUIPopup_OnPopupHide(popup);
    // This is how a lost match ends: closing the coin popup that Lose opened restarts the stage.
    // The state is checked so that the same popup does not restart a match from elsewhere.
    if (popup.TypePopup() == PopupType::MoneyFlying && currentState == StageLevelStates::ResultLose) Trigger(RESTART);
}
