/*
 * Holds an achievement as the game sees it, filled from a QvNativeAchievement or left at its
 * defaults. The type decides where progress comes from: the state for a standard one, the step
 * counts for an incremental one. ReportProgress sends the stored percentCompleted, which callers
 * may change, and not a fresh calculation.
 */
#pragma once

#include <memory>

#include "engine/host/SocialPlatform.h"
#include "platform/games/QvNativeRecords.h"

class Texture;

/// An achievement of the game service: both its description and the player's progress.
class QvAchievementGPGS final {
public:
    QvAchievementGPGS() = default;
    explicit QvAchievementGPGS(const QvNativeAchievement& native);

    bool IsIncremental() const { return type == QvAchievementType::Incremental; }
    bool IsHidden() const { return state == QvAchievementState::Hidden; }
    bool IsCompleted() const { return state == QvAchievementState::Unlocked; }
    const std::string& UnachievedDescription() const { return achievedDescription; }
    // Leaves percentCompleted as it is; the constructor stores the result there.
    double CalculatePercentCompleted() const;
    /// Throws NotImplementedError for an incremental one.
    void ReportProgress(SocialCallback callback) const;

    std::string id;
    double percentCompleted = 0;
    DateTime lastReportedDate;
    std::string title;
    std::string achievedDescription;
    int points = 0;
    std::shared_ptr<Texture> image;  ///< Never loaded.

private:
    int currentSteps = 0;
    int totalSteps = 0;
    QvAchievementState state = QvAchievementState::Unlocked;
    QvAchievementType type = QvAchievementType::Standart;
};
