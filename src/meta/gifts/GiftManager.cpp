/*
 * Keeps the player's place in the gift calendars and pays out their coins. The place is two
 * counters in StatisticsManager, one for the calendar and one for the gift within it, and the
 * setters wrap both. Start prices the coin gifts, the getters read the current calendar, and a
 * claim moves the place on when it is settled.
 */
#include "meta/gifts/GiftManager.h"

#include "frame/data/Settlement.h"
#include "frame/util/StuffUtility.h"
#include "levels/GameSettings.h"
#include "meta/statistics/StatisticsManager.h"
#include "shop/ShopManager.h"

REGISTER(GiftManager)

namespace {

/// Nothing for a gift that is not coins.
std::optional<float> CoinsCoefficient(DailyGiftCellType type) {
    const GameSettings& settings = GameSettings::Instance();
    switch (type) {
        case DailyGiftCellType::CoinsSmall: return settings.dailyGiftSmallCoinsCoeff;
        case DailyGiftCellType::CoinsMedium: return settings.dailyGiftMediumCoinsCoeff;
        case DailyGiftCellType::CoinsLarge: return settings.dailyGiftLargeCoinsCoeff;
        default: return std::nullopt;
    }
}

}  // namespace

int GiftManager::CurrentSequenceNumber() {
    return StatisticsManager::CurrentGiftSequenceNumber;
}

void GiftManager::SetCurrentSequenceNumber(int value) {
    // With two calendars, going on from 1 gives 2, which is past the end and becomes 0.
    StatisticsManager::CurrentGiftSequenceNumber = value < SEQUENCES_COUNT ? value : 0;
    AfterSettling([] { OnSequenceRefreshed(); });
}

int GiftManager::CurrentGiftNumber() {
    return StatisticsManager::LastGiftNumber;
}

void GiftManager::SetCurrentGiftNumber(int value) {
    // Gift 14 is the last of 15, so setting 15 starts the next calendar at gift 0.
    if (value >= GIFT_COUNT) {
        SetCurrentSequenceNumber(CurrentSequenceNumber() + 1);
        value = 0;
    }
    StatisticsManager::LastGiftNumber = value;
}

std::span<const DailyGiftInfo> GiftManager::CellsInfo() const {
    // The fallback to index 0 below needs at least one calendar.
    if (sequences.empty()) return {};
    const int number = CurrentSequenceNumber();
    return sequences[StuffUtility::IsIndexExist(sequences, number) ? number : 0].cellsInfo;
}

std::vector<DailyGiftCellType> GiftManager::CurrentGiftsSequence() const {
    std::vector<DailyGiftCellType> kinds;
    for (const DailyGiftInfo& gift : CellsInfo()) kinds.push_back(gift.cellType);
    return kinds;
}

std::optional<DailyGiftInfo> GiftManager::CellInfoByDay(int day) const {
    const std::span<const DailyGiftInfo> gifts = CellsInfo();
    return StuffUtility::IsIndexExist(gifts, day) ? std::optional(gifts[day]) : std::nullopt;
}

void GiftManager::GiveReward(const DailyGiftInfo& rewardInfo, const Settling& settling) {
    // The coefficient serves here only as a test for coins; the amount was fixed in Start.
    if (CoinsCoefficient(rewardInfo.cellType)) StatisticsManager::AddCoins(rewardInfo.value, settling);
}

Claim GiftManager::TodaysClaim() {
    const int today = CurrentGiftNumber();
    // The number is captured by value, so settling sets the gift after the claimed one, whatever
    // the counter says by then.
    return Claim::Counter(StatisticsManager::LastGiftNumber, today, [today] { SetCurrentGiftNumber(today + 1); });
}

void GiftManager::Start() {
    for (SequenceInfo& sequence : sequences) {
        // Taken by reference, since the amounts are written into the stored calendars. Gifts
        // without a coefficient keep theirs.
        for (DailyGiftInfo& gift : sequence.cellsInfo) {
            if (const auto coefficient = CoinsCoefficient(gift.cellType))
                gift.value = static_cast<int>(StuffUtility::RoundUp(ShopManager::BASE_VALUE * *coefficient, 5.0f));
        }
    }
}
