#pragma once

#include "engine/core/Math.h"

/// A level on its way between silence and full volume. A fade that interrupts another starts from the level reached.
class SoundFader {
public:
    float Fade() const {
        return fadeDuration > 0 ? Lerp(initialValue, targetValue, elapsed / fadeDuration) : targetValue;
    }
    bool IsFading() const { return elapsed < fadeDuration; }
    float Elapsed() const { return elapsed; }
    void SetElapsed(float seconds) { elapsed = seconds; }

    void FadeIn(float time) { FadeTo(1, time); }
    void FadeOut(float time) { FadeTo(0, time); }
    void Reset() { *this = {}; }

private:
    void FadeTo(float target, float time) {
        initialValue = IsFading() ? Fade() : 1 - target;
        targetValue = target;
        fadeDuration = time;
        elapsed = 0;
    }

    float fadeDuration = 0;
    float initialValue = 1;
    float targetValue = 1;
    float elapsed = 0;
};
