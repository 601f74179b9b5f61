/*
 * Turns the service's record of an achievement into the game's own object, works out its
 * percentage once, and passes reports on to QvSocialGPGS.
 */
#include "platform/games/QvAchievementGPGS.h"

#include "platform/games/QvSocialGPGS.h"

QvAchievementGPGS::QvAchievementGPGS(const QvNativeAchievement& native)
    : id(native.id),
      lastReportedDate(native.LastReportedDate()),
      title(native.name),
      achievedDescription(native.description),
      points(static_cast<int>(native.xpValue)),
      currentSteps(native.currentSteps),
      totalSteps(native.totalSteps),
      state(native.state),
      type(native.type) {
    // Stays in the body: percentCompleted is declared before the steps, state and type, so an
    // initialiser would read them before they are set.
    percentCompleted = CalculatePercentCompleted();
}

double QvAchievementGPGS::CalculatePercentCompleted() const {
    if (!IsIncremental()) return IsCompleted() ? 100 : 0;
    // The cast keeps the fraction: 3 of 8 steps give 37.5, where whole division would give 0. A
    // total below 1 never reaches the division.
    return totalSteps < 1 ? 0 : static_cast<double>(currentSteps) / totalSteps * 100;
}

void QvAchievementGPGS::ReportProgress(SocialCallback callback) const {
    if (IsIncremental()) throw NotImplementedError("ReportProgress of an incremental achievement");
    QvSocialGPGS::Instance().ReportProgress(id, percentCompleted, std::move(callback));
}
