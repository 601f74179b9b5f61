/*
 * Maps a factor from 0 to 1 onto the sprite's fill range, either at once or through a routine that
 * moves it frame by frame.
 */
#include "gui/widgets/ProgressBar.h"

#include "gui/toolkit/vx2dProgressBar.h"

REGISTER(ProgressBar)

float ProgressBar::ActualFill() const {
    return maxFill == minFill ? 0 : (progressBar->FillAmount() - minFill) / (maxFill - minFill);
}

float ProgressBar::SpeedFill() const {
    constexpr float Slowest = 0.01f;
    // In factor per second: a fillTime of 2 over 0.1 to 0.9 gives 0.4, so a full sweep takes 2.5
    // seconds.
    return fillTime > 0 ? std::max(Slowest, (maxFill - minFill) / fillTime) : Slowest;
}

void ProgressBar::SetFillAmount(float factor, bool isImmediately, Callback<> onFinished) {
    factor = Clamp01(factor);
    // Comes before the comparison, or an older fill could carry the bar away from a factor it
    // already has.
    StopAllRoutines();
    if (Approximately(factor, ActualFill())) return onFinished();

    if (isImmediately || !GetObject().IsActiveInHierarchy()) {
        UpdateFill(factor);
        onFinished();
    } else {
        StartRoutine(Fill(factor, std::move(onFinished)));
    }
}

void ProgressBar::UpdateFill(float factor) {
    progressBar->SetFillAmount(Lerp(minFill, maxFill, factor));
}

Routine ProgressBar::Fill(float factor, Callback<> onFinished) {
    const float needTime = std::abs(factor - ActualFill()) / SpeedFill();
    co_await NextFrame();
    for (float elapsed = Time::Delta(); elapsed < needTime; elapsed += Time::Delta()) {
        UpdateFill(ActualFill() + Sign(factor - ActualFill()) * SpeedFill() * Time::Delta());
        co_await NextFrame();
    }
    // Lands on the exact factor, whatever the frame steps added up to.
    UpdateFill(factor);
    onFinished();
}
