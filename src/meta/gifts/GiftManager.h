#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "meta/gifts/DailyGiftInfo.h"

/// The gift calendars, which follow one another in a ring, and the player's place in them. It knows no dates: how often
/// a gift is on offer is up to DailyGiftProposal.
class GiftManager final : public SingletonBehaviour<GiftManager> {
public:
    static constexpr int GIFT_COUNT = 15;
    static constexpr int SEQUENCES_COUNT = 2;

    /// Another calendar has begun.
    static inline Event<> OnSequenceRefreshed;

    static int CurrentSequenceNumber();
    /// Past the last comes the first.
    static void SetCurrentSequenceNumber(int value);
    /// Today's gift, from 0.
    static int CurrentGiftNumber();
    /// Past the last comes the first of the next calendar.
    static void SetCurrentGiftNumber(int value);

    /// Of the current calendar, or of the first when the stored number names none.
    std::span<const DailyGiftInfo> CellsInfo() const;
    std::vector<DailyGiftCellType> CurrentGiftsSequence() const;
    std::optional<DailyGiftInfo> CellInfoByDay(int day) const;

    /// Moves on a day and pays a coin gift. A chest is for the caller to open.
    static void ClaimReward(const DailyGiftInfo& rewardInfo);

private:
    struct SequenceInfo {
        std::vector<DailyGiftInfo> cellsInfo;

        RECORD(SequenceInfo, cellsInfo)
    };

    void Start() override;

    std::vector<SequenceInfo> sequences;

    COMPONENT(GiftManager, Component, sequences)
};
