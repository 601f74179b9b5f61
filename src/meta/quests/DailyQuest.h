#pragma once

#include "engine/scene/Scene.h"

/// One of the day's quests.
class DailyQuest : public Component {
public:
    static inline Event<DailyQuest&> OnQuestComplete;

    bool IsComplete() const;
};
