#pragma once

#include "frame/app/SingletonBehaviour.h"

/// Draws the day's quests and keeps track of them.
class DailyQuestManager final : public SingletonBehaviour<DailyQuestManager> {
public:
    /// The last quest of a draw has been completed.
    static inline Event<> OnCurrentMissionsComplete;
};
