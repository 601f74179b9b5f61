#pragma once

#include "gui/core/GUILayoutCell.h"

class vx2dProgressBar;

/// A layout cell with a bar that fills smoothly. Empty and full are `minFill` and `maxFill` of the sprite.
class ProgressBar final : public GUILayoutCell {
public:
    float MinFill() const { return minFill; }
    float MaxFill() const { return maxFill; }
    /// 0 when empty and 1 when full.
    float ActualFill() const;
    float SpeedFill() const;

    /// A fill that is still under way is abandoned, and its callback with it.
    void SetFillAmount(float factor, bool isImmediately, Callback<> onFinished = nullptr);
    void UpdateFill(float factor);

private:
    Routine Fill(float factor, Callback<> onFinished);

    Ref<vx2dProgressBar> progressBar;
    float fillTime = 0;  ///< A full sweep takes this many seconds over (maxFill - minFill).
    float minFill = 0.1f;
    float maxFill = 0.9f;

    COMPONENT(ProgressBar, GUILayoutCell, progressBar, fillTime, minFill, maxFill)
};
