/*
 * Builds one row for each quest when shown, then lays the rows out and starts a countdown to the
 * next daily draw. UpdatePopup chooses what stands below the list from the manager's lists and two
 * stored flags, and runs again whenever a reward is paid. The prize button leads to the roulette,
 * and the refresh button to a new set, after a video for players without a subscription. The rows
 * are not rebuilt when the set changes, so the popup hides whenever it brings a new one.
 */
#include "meta/quests/DailyQuestPopup.h"

#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "audio/sounds/SoundObject.h"
#include "engine/animation/SkeletonAnimation.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/app/GameManager.h"
#include "frame/data/Settlement.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUILayouter.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dProgressBar.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "gui/toolkit/vx2dUIScrollView.h"
#include "meta/quests/DailyQuest.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/GUIDailyQuestCell.h"
#include "meta/roulette/RouletteManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/adverts/ShowVideoStatus.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/popups/Selling.h"
#include "shop/subscription/SubscriptionManager.h"

using namespace AnalyticsKeys;

REGISTER(DailyQuestPopup)

namespace {

const PayingFlow QuestPrizeFlow{"quest-prize"};

}  // namespace

namespace {

void RefreshQuests() {
    // The day may have turned during the video, and brought a new set by itself.
    DailyQuestManager& manager = *DailyQuestManager::Instance();
    if (!manager.QuestsInProgress().empty()) return;
    // Asking for more quests must not cost the rewards of those that are done.
    while (!manager.CompletedQuests().empty()) manager.GetReward(manager.CompletedQuests().front()->GetType());
    manager.Refresh();
    // Refresh leaves this flag alone and the daily draw clears it, so a second extra set has to
    // wait for the next day's.
    DailyQuestManager::IsRefresh = true;
}

}  // namespace

void DailyQuestPopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    // The rows must exist before the layout runs, and the rectangles read below are right only
    // after it.
    Initialize();
    rootLayouter->ResetLayouter();
    rootLayouter->Initialize();
    rootLayouter->UpdateLayout();
    // How far the rows reach beyond the window: 3 rows of 100 with gaps of 10 take 330, which in a
    // window of 250 leaves 80.
    scrollView->contentLength = static_cast<float>(counter) * (contentCell->ReceivedRect().height + CellOffset()) -
                                contentRootCell->ReceivedRect().height;

    const DateTime now = GameManager::CurrentDateTime();
    const TimeSpan untilDraw = DailyQuestManager::LastQuestDate.Get().AddDays(1) - now;
    // An untouched set can be older than a day. The time left would then be negative, and is taken
    // as 0.
    questTimer = Timer(static_cast<float>(std::max(untilDraw.TotalSeconds(), 0.0)));
    questTimer.Start([this] { QuestTimer_OnFinished(); });

    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    cachedAudio = AudioManager::PlayAudioWithKey(AudioKeys::UI::MAGIC_POLLEN);
    StatisticsManager::SendAnalytics(EngineAnalitics::DAILY_MISSIONS_ENTER);
}

void DailyQuestPopup::Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    // The exchange empties the field first, so hiding twice stops the sound only once.
    if (const Ref<SoundObject> sound = std::exchange(cachedAudio, nullptr)) sound->Stop(0);
    GUIPopup::Hide(std::move(onFinished), immediately, delay, callInvokes);
}

void DailyQuestPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(claimButton->OnClick, &DailyQuestPopup::ClaimButton_OnClick);
    Listen(refreshButton->OnClick, &DailyQuestPopup::RefreshButton_OnClick);
    Listen(scrollView->OnContentPositionChange, [this] { scrollFeedback.Follow(*scrollView); });
    // A claim changes what stands below the list. The claimed row changes its own look.
    Listen(DailyQuestManager::OnQuestGetReward, &DailyQuestPopup::UpdatePopup);

    Transform& chest = chestAnimation->GetTransform();
    chest.SetLocalScale(chest.LocalScale() * GUIManager::RetinaMultiplier());
}

void DailyQuestPopup::Update() {
    if (!questTimer.IsStarted()) return;
    timerLabel->SetText(Timer::GetTimeHHMMSS(questTimer.LeftTime()));
    // Unscaled time keeps the countdown true while the game is slowed or paused.
    questTimer.Update(Time::UnscaledDelta());
}

float DailyQuestPopup::CellOffset() const {
    return cellOffset * GUIManager::RetinaMultiplier();
}

void DailyQuestPopup::Initialize() {
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_CHEST_IDLE, chestAnimationTransform.Get());

    DailyQuestManager& manager = *DailyQuestManager::Instance();
    // The sort must come before the rows are made, as their order is fixed from then on.
    manager.SortQuestsInProgress();
    // Completed quests come first, so that rewards waiting to be claimed are at the top.
    for (const auto* list : {&manager.CompletedQuests(), &manager.QuestsInProgress(), &manager.ClaimedQuests()}) {
        for (const Ref<DailyQuest>& quest : *list) {
            GUIDailyQuestCell& row = Instantiate(*dailyQuestCellTemplate, scrollView->contentContainer.Get());
            contentCell->LayoutHandlerObjects().emplace_back(row.RootObject());
            // Rows run downwards from 0: with a size of 100 and a gap of 10 they stand at 0, -110
            // and -220. The counter also gives Show the number of rows for the scroll length.
            row.GetTransform().SetLocalPosition(
                {0, -static_cast<float>(counter++) * (contentCell->SizeValue() + CellOffset()), 0});
            row.Initialize(*quest);
        }
    }
    UpdatePopup();
}

void DailyQuestPopup::UpdatePopup() {
    const DailyQuestManager& manager = *DailyQuestManager::Instance();
    // Exactly one of four looks results: the bar while a quest is in progress, the prize while it
    // waits, the refresh offer once the prize is taken, and the closing note once the refresh is
    // used too.
    const bool isSetDone = manager.QuestsInProgress().empty();
    const bool isPrizeTaken = isSetDone && !DailyQuestManager::IsDailyQuestsRewardReady;
    progressBarObject->SetActive(!isSetDone);
    claimButtonObject->SetActive(isSetDone && !isPrizeTaken);
    refreshObject->SetActive(isPrizeTaken && !DailyQuestManager::IsRefresh);
    videoBadge->SetActive(!SubscriptionManager::IsSubscriptionActive());
    completeObject->SetActive(isPrizeTaken && DailyQuestManager::IsRefresh);
    if (isSetDone) return;

    // Claimed quests count as well, so a claim does not move the bar back: 1 claimed and 1
    // completed of 3 show 2/3.
    const std::size_t done = manager.ClaimedQuests().size() + manager.CompletedQuests().size();
    generalProgressBar->SetFillAmount(static_cast<float>(done) /
                                      static_cast<float>(manager.MaxQuestsCountInProgress()));
    generalProgressLabel->SetText(fmt::format("{}/{}", done, manager.MaxQuestsCountInProgress()));
}

void DailyQuestPopup::QuestTimer_OnFinished() {
    // An untouched set outlives its day, and the player must still be able to read it.
    if (!DailyQuestManager::Instance()->IsNewQuestAvailable()) return;
    // The draw empties the lists that these rows were made from, so the popup is told to leave
    // first.
    Hide();
    DailyQuestManager::Instance()->GenerateNewQuest();
}

void DailyQuestPopup::ClaimButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_DAILYMISSION_MAIN_REWARD_CLAIM,
                                                      chestAnimationTransform.Get());
    // The flag is cleared in the callback, as part of owing the prize. If that fails, the click
    // ends here, without the analytics event or the roulette.
    if (!RouletteManager::OwePrize(QuestPrizeFlow, [] { DailyQuestManager::IsDailyQuestsRewardReady = false; })) return;
    StatisticsManager::SendAnalytics(EngineAnalitics::MISSION_MAINPRIZE_CLAIMED);
    // It leaves while the curtain is shut, so as not to cover the start of the spin.
    GUIManager::ShowScreen(GUIScreenType::Roulette, nullptr, false, Bind(this, [this] { Hide(); }));
}

void DailyQuestPopup::RefreshButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    if (SubscriptionManager::IsSubscriptionActive()) {
        // Passed as the completion, so the set is replaced once the popup has hidden and not under
        // the visible rows.
        Hide(RefreshQuests);
        return;
    }
    Selling::ShowVideo(*this, [popup = Ref(*this)](ShowVideoStatus status) {
        // The popup may be closed or destroyed by the time the video ends. A video watched to the
        // end brings the new set even then, just without a popup to hide.
        const bool isOpen = popup && popup->IsActiveAndEnabled();
        if (status == ShowVideoStatus::Success) isOpen ? popup->Hide(RefreshQuests) : RefreshQuests();
        // Any other status leaves the popup open, so the player can try again.
        if (status == ShowVideoStatus::VideoCancelled) {
            StatisticsManager::SendAnalytics(EngineAnalitics::VIDEO_SKIP);
            if (isOpen) popup->Hide();
        }
    });
}
