// The HUD's notices for quests and achievements won in flight.
#include "audio/AudioManager.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/app/GameManager.h"
#include "levels/match/StageLevelStateMachineState.h"
#include "meta/achievements/MicroAchievement.h"
#include "meta/achievements/RuntimeAchievement.h"
#include "meta/quests/DailyQuest.h"
#include "meta/quests/GUIDailyQuestIngameCell.h"
#include "platform/vibration/QvVibrationManager.h"
#include "screens/hud/UniversalScreen.h"

void UniversalScreen::ShowAchievement() {
    if (achievementsQueue.empty()) return;
    // The achievement stays at the head of the queue while it is on screen and is removed only
    // when its showing ends.
    achievementAnnouncer->Initialize(*achievementsQueue.front());
    AudioManager::PlayAudioWithKey(AudioKeys::UI::UI_WINDOW_APPEAR);
    achievementControl->Show(Bind(this, [this] {
        if (!achievementsQueue.empty()) achievementsQueue.pop_front();
        // Hidden at once, so that the next one starts its appearance from the beginning. The chain
        // of calls ends when the queue is empty.
        achievementControl->HideImmediately();
        ShowAchievement();
    }));
}

void UniversalScreen::DailyQuestBase_OnQuestComplete(DailyQuest& quest) {
    // Quests completed in other states are not announced, now or later.
    if (MatchState() != StageLevelStates::Flying) return;

    const bool isInTheCell = activeGUIDailyQuest->CachedQuest() == &quest;
    // Compares the quests themselves, by address, so one that reports twice waits in the queue
    // only once.
    if (!isInTheCell && std::ranges::count(dailyQuestQueue, &quest, &Ref<DailyQuest>::Get) == 0)
        dailyQuestQueue.emplace_back(quest);

    // A different quest that arrives while the bar is up just waits; the end of the hide fetches
    // it.
    if (dailyQuestControl->IsHidden()) {
        DailyQuestShow();
    } else if (isInTheCell) {
        UpdateDailyQuest();
    }
}

void UniversalScreen::DailyQuestShow() {
    // The day's quests can be replaced while one waits.
    std::erase_if(dailyQuestQueue, [](const Ref<DailyQuest>& quest) { return !quest; });
    if (dailyQuestQueue.empty()) return;

    ++dailyQuestShowCount;
    activeGUIDailyQuest->SetCachedQuest(dailyQuestQueue.front().Get());
    dailyQuestQueue.pop_front();
    activeGUIDailyQuest->Initialize();

    dailyQuestControl->Show(Bind(this, [this] {
        GameManager::PlayVibration(VibrationType::ImpactLight);
        AudioManager::PlayAudioWithKey(AudioKeys::UI::DAILY_QUEST_BAR);
        CelebrateIfComplete();
    }));
    // The time runs from the start of the appearance, not its end: at the default of 2, a slide of
    // half a second leaves about a second and a half of rest.
    dailyQuestHideTimer = Timer(timeDayliQuestShow);
    dailyQuestHideTimer.Start([this] {
        AudioManager::PlayAudioWithKey(AudioKeys::UI::DAILY_QUEST_BAR);
        DailyQuesHideAction();
    });
}

void UniversalScreen::UpdateDailyQuest() {
    activeGUIDailyQuest->Initialize();
    CelebrateIfComplete();
    // The wait starts anew, so the changed quest stays up long enough to be read.
    dailyQuestHideTimer.Stop();
    dailyQuestHideTimer.Start([this] { DailyQuesHideAction(); });
}

void UniversalScreen::DailyQuesHideAction() {
    dailyQuestControl->Hide(Bind(this, [this, hiddenShow = dailyQuestShowCount] {
        // If show 1 is being hidden and show 2 begins, this late callback holds 1 against 2 and
        // stops. Otherwise it would empty the cell under the new quest.
        if (hiddenShow != dailyQuestShowCount) return;
        activeGUIDailyQuest->SetCachedQuest(nullptr);
        // Takes the next in the queue, whatever state the level is in by then, or does nothing if
        // none is left.
        DailyQuestShow();
    }));
}

void UniversalScreen::CelebrateIfComplete() {
    const DailyQuest* quest = activeGUIDailyQuest->CachedQuest();
    // The cell can be empty by the time the slide ends, and a quest still in progress gets no
    // effect, new icon or sound.
    if (!quest || !quest->IsComplete()) return;
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_DAILYQUEST_CHANGE,
                                                      &activeGUIDailyQuest->FxTransform());
    activeGUIDailyQuest->ChangeQuestIcon();
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTONUPGRADE1);
}
