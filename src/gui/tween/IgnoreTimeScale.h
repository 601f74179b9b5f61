#pragma once

#include "engine/scene/Scene.h"

/// A component that can measure its own steps in real time.
class IgnoreTimeScale : public Component {
public:
    float RealTime() const { return realTime; }

protected:
    void OnEnable() override;
    /// The real time since the last call, in whole hundred-thousandths and at most a second.
    float UpdateRealDeltaTime();

private:
    float realTime = 0;
    std::optional<float> lastRealTime;
    float actual = 0;  ///< What the last step was too coarse to hold.
};
