#pragma once

#include <memory>
#include <string>

#include "engine/core/Describe.h"

class vx2dSpriteCollectionData;

/// What one level of an achievement shows, asks and pays.
struct AchievementLevelDesc {
    std::string iconName;
    std::string name;  ///< A text key, like the description.
    std::string description;
    float rewardMultiplier = 0;  ///< An AchievementBase pays this many times the shop's base value.
    int reward = 0;              ///< The levelled and accumulating achievements pay this many coins.
    int requiredValue = 0;

    RECORD(AchievementLevelDesc, iconName, name, description, rewardMultiplier, reward, requiredValue)
};

/// A level with a second picture and text.
struct AchievementLevelDesc2 : AchievementLevelDesc {
    std::string iconName2;
    std::string description2;

    FIELDS(AchievementLevelDesc2, AchievementLevelDesc, iconName2, description2)
};

/// A level with a second picture from a collection of its own.
struct AchievementLevelDesc3 : AchievementLevelDesc {
    std::shared_ptr<vx2dSpriteCollectionData> reflectionData;
    std::string iconName2;

    FIELDS(AchievementLevelDesc3, AchievementLevelDesc, reflectionData, iconName2)
};
