#pragma once

#include <string>

#include "levels/backgrounds/BackgroundType.h"
#include "levels/match/StageLevelStates.h"
#include "levels/start/StartLocationType.h"
#include "screens/story/StoryType.h"

/// A designer's note on the story that belongs to a stage.
struct LevelStoryInfo {
    StoryType resultStoryType = StoryType::None;
    StageLevelStates stateToStartStory = StageLevelStates::None;

    RECORD(LevelStoryInfo, resultStoryType, stateToStartStory)
};

struct LevelTowerInfo {
    int penguinsCount = 0;

    RECORD(LevelTowerInfo, penguinsCount)
};

/// One entry of the list of stages.
struct StageLevelInfo {
    int IndexNumber() const { return indexNumber; }
    void SetIndex(int index) { indexNumber = index; }

    std::string levelID;  ///< Names the level file, and the stage in the saved progress.
    BackgroundType backgroundType = BackgroundType::None;
    StartLocationType startLocationType = StartLocationType::None;
    LevelStoryInfo levelStoryInfo;
    int indexNumber = 0;  ///< Its place in the list, written when the manager wakes.

    RECORD(StageLevelInfo, levelID, backgroundType, startLocationType, levelStoryInfo, indexNumber)
};
