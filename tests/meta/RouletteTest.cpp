/*
 * Checks the roulette from its reward tables up to the finished spin: what each kind pays, how
 * often it is drawn, how it looks in a slot and when the prize arrives. Goods is the common
 * measure: OwnNothing clears the four balances, Owned reads them back, and prizes says what each
 * paying kind should have added. Tests of the whole wheel find the winner by position, as the slot
 * nearest the point (0, 500), and compare its reward with what was paid.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "harness/Grant.h"
#include "meta/MenuTest.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/roulette/GUIRouletteSlot.h"
#include "meta/roulette/RouletteManager.h"
#include "meta/roulette/RouletteScreen.h"

namespace {

using enum RouletteRewardType;

class RouletteTest : public MenuTest {
protected:
    /// Beyond the chests' achievements and without quests, which would pay coins too.
    RouletteTest() {
        // A count this high keeps chest achievements from being reached during a test and adding
        // coins to the measured balance.
        PlayerStore::SetInt("opened_chest_count", 100'000);
        DailyQuestManager::LastQuestDate = DateTime::UtcNow();
    }

    /// Coins, magnets, shields and hearts.
    using Goods = std::array<int, 4>;

    static Goods Owned() {
        return {StatisticsManager::Coins(), PlayerStore::GetInt("consumable_Magnet"),
                PlayerStore::GetInt("consumable_Shield"), PlayerStore::GetInt("consumable_Heart")};
    }

    static void OwnNothing() {
        for (const char* key : {"coins_count", "consumable_Magnet", "consumable_Shield", "consumable_Heart"})
            PlayerStore::SetInt(key, 0);
    }

    // This doubles as the list of kinds that pay: a kind missing here counts as a decoy in the
    // tests below. A new paying kind therefore needs an entry.
    static inline const std::map<RouletteRewardType, Goods> prizes{
        {CoinsSmall, {505, 0, 0, 0}},     {CoinsMedium, {1005, 0, 0, 0}},   {CoinsLarge, {1505, 0, 0, 0}},
        {ConsumableMagnet, {0, 1, 0, 0}}, {ConsumableShield, {0, 0, 1, 0}}, {ConsumableHeart, {0, 0, 0, 1}}};
};

TEST_F(RouletteTest, EachKindGrantsWhatItShowsAndDecoysNothing) {
    EnterMenu();
    // The loop takes ConsumableHeart as the last kind, so one declared after it would not be
    // tried.
    for (int kind = 0; kind <= static_cast<int>(ConsumableHeart); ++kind) {
        RouletteRewardInfo reward;
        reward.type = static_cast<RouletteRewardType>(kind);
        OwnNothing();
        Grant([&](const Settling& settling) { RouletteManager::OpenReward(reward, settling); });
        // A value-initialised Goods is four zeros, which is what a decoy must leave behind.
        EXPECT_EQ(Owned(), prizes.contains(reward.type) ? prizes.at(reward.type) : Goods()) << EnumName(reward.type);
    }
}

TEST_F(RouletteTest, DrawsByWeight) {
    EnterMenu();
    const auto& manager = Spawn<RouletteManager>(R"(
        active: false
        RouletteManager:
          commonRewards: [[CoinsSmall, 1], [CoinsMedium, 1], [CoinsLarge, 2]]
          fakeRewards: [[Emoji, 3], [Penguin, 1]])");
    std::map<RouletteRewardType, double> shares;
    for (int draw = 0; draw < 4000; ++draw) {
        // Each draw adds 1/4000, so the sums end up as shares of all draws. The common weights 1,
        // 1 and 2 add up to 4, which gives CoinsSmall 1/4 and CoinsLarge 2/4. Both lists can share
        // one map because no kind is in both.
        shares[manager.GenerateRewardBySesion().type] += 1.0 / 4000;
        shares[manager.GenerateFakeReward().type] += 1.0 / 4000;
    }
    // Over 4000 draws a share near one half has a standard deviation of about 0.008, so a margin
    // of 0.03 rarely fails by chance. Looking up None, which was never drawn, creates it with
    // share 0.
    for (const auto& [type, share] : {std::pair{CoinsSmall, 0.25}, {CoinsLarge, 0.5}, {Emoji, 2.0 / 3}, {None, 0.0}})
        EXPECT_NEAR(shares[type], share, 0.03) << EnumName(type);

    // With no rewards configured there is nothing to choose from, and the draw must give None
    // rather than fail.
    EXPECT_EQ(Spawn<RouletteManager>("{active: false, RouletteManager: {}}").GenerateCommonReward().type, None);
}

TEST_F(RouletteTest, PaysWhatStopsUnderThePointerAndNeverADecoy) {
    EnterMenu();
    int decoys = 0;
    for (int spin = 0; spin < 12; ++spin) {
        OwnNothing();
        GUIManager::ShowScreen(GUIScreenType::Roulette);
        Until("screen show Roulette");
        // The balances must still be empty 4.8 seconds after the screen shows. One second later
        // the slots are read, while the screen is still there to be read.
        Wait(4.8);
        EXPECT_EQ(Owned(), Goods());
        Wait(1);

        const auto slots = GUIManager::ActiveScreen()->GetObject().GetComponentsInChildren<GUIRouletteSlot>();
        ASSERT_EQ(slots.size(), 12u);
        const auto* top = std::ranges::min(slots, {}, [](const GUIRouletteSlot* slot) {
            return glm::distance(Vector2(slot->GetTransform().Position()), Vector2(0, 500));
        });
        for (const auto* slot : slots) decoys += !prizes.contains(slot->CurrentRewardInfo().type);
        // If the winner were a decoy, at() would throw and fail the test, so this line also checks
        // that a decoy never wins.
        const Goods shown = prizes.at(top->CurrentRewardInfo().type);
        Until("screen hide Roulette");
        Wait(2);
        EXPECT_EQ(Owned(), shown);
    }
    EXPECT_GT(decoys, 0);
    EXPECT_LT(decoys, 12);
}

/// What an object and everything under it draw, in the GUI's units.
Rect Drawn(const SceneObject& object) {
    std::optional<Rect> area;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        const Rect each = Rect::Between(Vector2(bounds.Min()), Vector2(bounds.Max()));
        // The first renderer's rectangle starts the area. Starting from an empty Rect instead
        // would stretch the result to take in the origin.
        area = area ? Rect::Between(glm::min(area->Min(), each.Min()), glm::max(area->Max(), each.Max())) : each;
    }
    return area.value_or(Rect{});
}

TEST_F(RouletteTest, APrizeWithoutACaptionHasNoTag) {
    EnterMenu();
    const RouletteManager& manager = *RouletteManager::Instance();
    // A copy, so the additions below don't change the manager's own list.
    std::vector<RouletteRewardInfo> rewards = manager.CommonRewardInfos();
    std::ranges::copy(manager.FakeRewardInfos(), std::back_inserter(rewards));
    // Added by hand, so that this kind is tried whatever the configured lists hold.
    rewards.emplace_back().type = Consumable;
    for (const RouletteRewardInfo& reward : rewards) {
        GUIRouletteSlot& slot = *Instantiate(*Templates::Load("roulette/slot")).GetComponent<GUIRouletteSlot>();
        slot.InitSlot(RouletteSlotType::Common, reward);
        const SceneObject* caption = slot.GetObject().FindDescendant("Caption");
        const SceneObject* tag = slot.GetObject().FindDescendant("Tag");
        ASSERT_TRUE(caption && tag);
        const bool hasName = reward.type != Jackpot && reward.type != Consumable;
        EXPECT_EQ(tag->IsActiveInHierarchy(), hasName) << EnumName(reward.type);
        // Both sides are bools, so this demands that the text is empty exactly when the kind has
        // no name.
        EXPECT_NE(caption->GetComponent<vx2dTextMesh>()->Text().empty(), hasName) << EnumName(reward.type);
    }
}

TEST_F(RouletteTest, TheWonPrizeSwellsClearOfTheNamesBesideIt) {
    EnterMenu();
    GUIManager::ShowScreen(GUIScreenType::Roulette);
    Until("screen show Roulette");
    Wait(6);  // Past the end of the spin and of the swelling.

    const auto slots = GUIManager::ActiveScreen()->GetObject().GetComponentsInChildren<GUIRouletteSlot>();
    const auto* winner = std::ranges::min(slots, {}, [](const GUIRouletteSlot* slot) {
        return glm::distance(Vector2(slot->GetTransform().Position()), Vector2(0, 500));
    });
    const Rect won = Drawn(winner->GetObject());
    int names = 0;
    for (const GUIRouletteSlot* slot : slots) {
        const SceneObject* tag = slot->GetObject().FindDescendant("Tag");
        // The winner's own tag is part of the area in won and would always overlap it. Hidden tags
        // cover nothing that the player can see.
        if (slot == winner || !tag || !tag->IsActiveInHierarchy()) continue;
        ++names;
        EXPECT_FALSE(won.Overlaps(Drawn(*tag)))
            << "the name on " << slot->GetTransform().Parent()->GetObject().Name() << " is under the winner";
    }
    // Without this the test would pass on a wheel that shows no names at all. Twelve slots leave
    // eleven beside the winner, so at most one of them may lack a tag.
    EXPECT_GE(names, 10);
}

TEST_F(RouletteTest, LeavingInMidSpinPaysThePrizeAtOnceAndNotAgain) {
    EnterMenu();
    StatisticsManager::SetMatchCount(3);  // Its prize is fixed.
    GUIManager::ShowScreen(GUIScreenType::Roulette);
    Until("screen show Roulette");
    Wait(1);
    Minimise();
    // The prize must be there while the game is still in the background, before Restore, since a
    // player may never come back.
    EXPECT_EQ(StatisticsManager::Coins(), 1505);
    Restore();
    Until("screen hide Roulette");
    // The wheel has now run to its end and closed, and the balance must not have grown to 3010.
    EXPECT_EQ(StatisticsManager::Coins(), 1505);
}

TEST_F(RouletteTest, AWheelWithoutAWinnerPaysNothingAndStillCloses) {
    EnterMenu();
    OwnNothing();
    // The override lists a single slot, so no winning slot is configured for the wheel to stop at.
    Spawn<RouletteScreen>("{extends: screens/roulette, RouletteScreen: {slotsInfo: [[Slot0, Common]]}}").Show();
    Until("sound curtain_disappear");
    EXPECT_EQ(Owned(), Goods());
}

}  // namespace
