#pragma once

#include <vector>

#include "engine/core/Describe.h"

struct Node;

/// A point of a Curve with its slopes. A weight is the length of a tangent's handle, as a share of the segment.
struct Keyframe {
    static constexpr int WeightedIn = 1;
    static constexpr int WeightedOut = 2;

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    float inWeight = 0;
    float outWeight = 0;
    int weightedMode = 0;  ///< Which weights count; the others are a third.

    bool operator==(const Keyframe&) const = default;

    RECORD(Keyframe, time, value, inTangent, outTangent, inWeight, outWeight, weightedMode)
};

/// A weighted Hermite curve, level outside its keys; 0 everywhere without keys.
///
/// In data: `linear`, `ease_in`, `ease_out`, `ease_in_out` or `overshoot` (all from 0,0 to 1,1), or a list of keys:
/// `[time, value]` is joined to its neighbours by straight lines, `[time, value, slope]` and
/// `[time, value, inSlope, outSlope]` bend.
class Curve {
public:
    Curve() = default;
    explicit Curve(const std::vector<Keyframe>& keys);

    static Curve Linear(float fromTime = 0, float fromValue = 0, float toTime = 1, float toValue = 1);
    static Curve EaseInOut(float fromTime = 0, float fromValue = 0, float toTime = 1, float toValue = 1);

    float Evaluate(float time) const;
    /// Keeps the keys in order of time.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    bool operator==(const Curve&) const = default;

    void Read(const Node& node);

private:
    std::vector<Keyframe> keys;
};
