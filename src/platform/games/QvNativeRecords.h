/*
 * Mirrors the game service's JSON in enums and plain records. The bridge classes parse an answer
 * into these and build their own types from them, so the records serve as a step in between. The
 * ENUM and RECORD lines repeat the members by name, so a renamed member has to be changed in both
 * places.
 */
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Describe.h"

/// The game service's answers, as the Java side writes them in JSON. Timestamps are Unix milliseconds.

enum class QvAchievementState { Unlocked, Revealed, Hidden };
ENUM(QvAchievementState, Unlocked, Revealed, Hidden)

enum class QvAchievementType { Standart, Incremental };
ENUM(QvAchievementType, Standart, Incremental)

struct QvNativeAchievement {
    std::string id;
    std::string name;
    std::string description;
    // Narrowed to int when QvAchievementGPGS takes it as points.
    std::int64_t xpValue = 0;
    QvAchievementState state = QvAchievementState::Unlocked;
    QvAchievementType type = QvAchievementType::Standart;
    std::int64_t lastUpdatedTimestamp = 0;
    // The steps count only for an incremental achievement; the progress of a standard one follows
    // from its state.
    int currentSteps = 0;
    int totalSteps = 0;
    std::string revealedImageUri;
    std::string unlockedImageUri;

    DateTime LastReportedDate() const;
    std::string ToString() const;

    RECORD(QvNativeAchievement, id, name, description, xpValue, state, type, lastUpdatedTimestamp, currentSteps,
           totalSteps, revealedImageUri, unlockedImageUri)
};

struct QvNativeScore {
    std::int64_t score = 0;
    std::int64_t timestampMillis = 0;
    std::string displayScore;
    std::string playerId;
    // Narrowed to int in QvScoreGPGS.
    std::int64_t rank = 0;

    DateTime Date() const;
    std::string ToString() const;

    RECORD(QvNativeScore, score, timestampMillis, displayScore, playerId, rank)
};

struct QvNativeUserProfile {
    std::string id;
    std::string name;
    // This one, and not name, becomes the local player's userName.
    std::string displayName;
    std::string title;
    std::string iconImageUri;
    std::string hiResImageUri;

    std::string ToString() const;

    RECORD(QvNativeUserProfile, id, name, displayName, title, iconImageUri, hiResImageUri)
};
