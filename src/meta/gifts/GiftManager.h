#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "meta/gifts/DailyGiftInfo.h"

/// The gift calendars, which follow one another in a ring, and the player's place in them. It knows no dates: how often
/// a gift is on offer is up to DailyGiftProposal.
class Claim;
class Settling;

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

    /// Pays a coin gift, within the settlement of TodaysClaim. A chest is for the caller to open.
    static void GiveReward(const DailyGiftInfo& rewardInfo, const Settling& settling);
    /// Today's place in the calendar: paid once the calendar has moved on from it, as settling it does.
    static Claim TodaysClaim();

private:
    struct SequenceInfo {
        std::vector<DailyGiftInfo> cellsInfo;

        RECORD(SequenceInfo, cellsInfo)
    };

    void Start() override;

    std::vector<SequenceInfo> sequences;

    COMPONENT(GiftManager, Component, sequences)
};
