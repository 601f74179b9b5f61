#pragma once

/// The frame's clock, in seconds. Only the FrameLoop moves it.
class Time {
public:
    static constexpr float FixedStep = 1.0f / 120;
    /// No frame counts as longer than this, so a stall never becomes a leap.
    static constexpr float MaxFrameStep = 0.1f;

    /// The scaled length of this frame; inside a fixed step, the length of the step.
    static float Delta() { return isInFixedStep ? FixedStep : delta; }
    static float UnscaledDelta() { return unscaledDelta; }
    /// Scaled time since the start.
    static double Now() { return now; }
    /// Real time since the start, stalls included, as of the beginning of this frame.
    static double RealNow() { return realNow; }
    static int FrameCount() { return frameCount; }
    /// How far the frame has run past the last fixed step, as a share of a step.
    static float FixedAlpha() { return static_cast<float>(unsteppedTime / FixedStep); }
    static bool IsInFixedStep() { return isInFixedStep; }

    static float Scale() { return scale; }
    /// Acts from the next frame on.
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

private:
    friend class FrameLoop;

    static inline float scale = 1;
    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline double now = 0;
    static inline double realNow = 0;
    static inline double unsteppedTime = 0;
    static inline int frameCount = 0;
    static inline bool isInFixedStep = false;
};
