/*
 * Fills the screen afresh when it is shown: one row per achievement, with reached ones on top,
 * then the league cups. The rows are laid out before the base class shows the screen, and the cups
 * are set after it. A stored flag per league tells a cup already seen, which starts lit, from a
 * new one, which starts unlit and is lit by a delayed routine. Update then feeds the moving light
 * lines to the cups that started lit.
 */
#include "meta/achievements/screen/AchievementsScreen.h"

#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUILayouter.h"
#include "gui/core/GUIManager.h"
#include "gui/core/LocalisationManager.h"
#include "gui/core/LocalizationKeys.h"
#include "gui/toolkit/vx2dSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIScrollView.h"
#include "meta/achievements/MicroAchievementManager.h"
#include "meta/achievements/screen/GUIAchievementCell.h"
#include "meta/leagues/LeagueManager.h"
#include "meta/statistics/StatisticsManager.h"

REGISTER(AchievementsScreen)

namespace {
constexpr auto POSTFIX = "_disabled";
constexpr float FirstCupDelay = 1;
constexpr float NextCupDelay = 0.5f;
}  // namespace

// The unlit look is a sprite of its own, named after the lit one: "cup" needs a "cup_disabled"
// beside it.
void AchievementsScreen::CupInfo::Initialize(bool isLit) {
    cupIsGet = isLit;
    cupSprite->SetSprite(isLit ? spriteName : spriteName + POSTFIX);
}

// Meant to run once per instance, since InitializeCells adds rows and removes none.
void AchievementsScreen::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    InitializeCells();
    GUIScreen::Show(std::move(onFinished), immediately, delay, callInvokes);
    InitializeCups();
}

void AchievementsScreen::OnEnable() {
    Listen(scrollView->OnContentPositionChange, [this] { scrollFeedback.Follow(*scrollView); });
}

void AchievementsScreen::Update() {
    for (std::size_t i = 0; i < cupsInfo.size(); ++i) {
        if (!cupsInfo[i].cupIsGet) continue;
        // Integer division splits the shelves: of six cups, 0 to 2 follow the top lines and 3 to 5
        // the bottom ones.
        for (const BlikLine& line : i < cupsInfo.size() / 2 ? topBlikLine : bottomBlikLine) {
            for (const Ref<BlikCup>& spot : cupsInfo[i].blikCup) spot->UpdateBlik(line);
        }
    }
}

float AchievementsScreen::RowPitch() const {
    return contentCell->SizeValue() + static_cast<float>(cellOffset) * GUIManager::RetinaMultiplier();
}

void AchievementsScreen::InitializeCells() {
    const MicroAchievementManager& manager = *MicroAchievementManager::Instance();
    std::vector<Ref<MicroAchievement>> achievements = manager.Achievements();
    // Sorts a copy, so the manager's own order stays as it is; within the reached and the
    // unreached group that order is kept.
    std::stable_partition(achievements.begin(), achievements.end(),
                          [](const auto& achievement) { return achievement->IsReached(); });

    float height = 0;
    for (const auto& achievement : achievements) {
        GUIAchievementCell& row = Instantiate(*achievementCellTemplate, scrollView->contentContainer.Get());
        contentCell->LayoutHandlerObjects().emplace_back(&row.RootLayouter().GetObject());
        // Rows hang downwards from zero: with a pitch of 136 they stand at 0, -136 and -272, and
        // height ends at 408.
        row.GetTransform().SetLocalPosition({0, -height, 0});
        row.Initialize(*achievement);
        height += RowPitch();
    }
    achievementsLabel->SetText(fmt::format("{} {}/{}",
                                           LocalisationManager::LocalizedStringOrSource(LocalizationKeys::ACHIEVEMENTS),
                                           manager.ReachedCount(), achievements.size()));

    contentCell->InitHandlerObjects();
    rootLayouter->ResetLayouter();
    rootLayouter->Initialize();
    rootLayouter->UpdateLayout();
    // The part of the list that does not fit its window: 408 of rows in a window of 300 leaves
    // 108. The window's height is read only after the layout pass above.
    scrollView->contentLength = height - scrollViewCell->ReceivedRect().height;
}

void AchievementsScreen::InitializeCups() {
    std::vector<const League*> newlyReached;
    for (const League& league : LeagueManager::Instance()->Leagues()) {
        const bool isReached = LeagueManager::IsLeagueReach(league);
        const Stored<bool> isSeen = StatisticsManager::IsAchievementsScreenLeagueReach(league.leagueKey);
        // Must come before the flag is set below, or a newly won cup would start lit and its
        // lighting up would be lost.
        if (CupInfo* cup = FindCup(league.leagueKey)) cup->Initialize(isReached && isSeen);
        if (isReached && !isSeen) {
            // Written through to the stored flag, so the next visit finds this cup lit from the
            // start.
            isSeen = true;
            newlyReached.push_back(&league);
        }
    }

    std::ranges::stable_sort(newlyReached, {}, &League::leagueIndex);
    float delay = FirstCupDelay;
    for (const League* league : newlyReached) {
        // Three new cups light up after 1, 1.5 and 2 seconds, lowest league index first. A league
        // without a cup here still uses up its turn.
        if (const CupInfo* cup = FindCup(league->leagueKey)) StartRoutine(LightCup(cup, delay));
        delay += NextCupDelay;
    }
}

// Null when no cup carries the key, so callers have to check.
AchievementsScreen::CupInfo* AchievementsScreen::FindCup(std::string_view leagueKey) {
    const auto found = std::ranges::find(cupsInfo, leagueKey, &CupInfo::league);
    return found == cupsInfo.end() ? nullptr : &*found;
}

// The pointer is held across the wait, so cupsInfo must not be resized while a routine is pending.
Routine AchievementsScreen::LightCup(const CupInfo* cup, float delay) {
    co_await Seconds(delay);
    cup->cupSprite->SetSprite(cup->spriteName);
    AudioManager::PlayAudioWithKey(AudioKeys::UI::KO_COINS_3);
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_ACHIEVEMENTS_CUP_SHINE,
                                                      &cup->cupSprite->GetTransform());
}
