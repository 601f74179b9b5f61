#pragma once

#include "levels/format/BackgroundFormInfo.h"

/// A wall of a level file, twice over.
struct FormDescription {
    std::optional<BackgroundFormInfo> backgroundFormInfo;    ///< What the editor reads.
    std::optional<ObstacleDescription> obstacleDescription;  ///< What the game reads; it holds the other as JSON text.

    RECORD(FormDescription, backgroundFormInfo, obstacleDescription)
};

/// A level file: the JSON text resource "Levels/" + id (data/levels/ID.txt). Null entries are passed over.
struct LevelDescription {
    std::vector<std::optional<FormDescription>> formInfos;
    std::vector<std::optional<ObstacleDescription>> obstacleDescriptions;

    RECORD(LevelDescription, formInfos, obstacleDescriptions)
};
