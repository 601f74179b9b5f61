#pragma once

/// Where a mixer's signal goes, and so what makes its voices run.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Called once a frame with the real time that has passed.
    virtual void Advance(double seconds) = 0;

    /// While suspended nothing is heard and every voice stands still.
    virtual void SetSuspended(bool isSuspended) = 0;
};
