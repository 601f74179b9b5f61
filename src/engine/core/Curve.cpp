/*
 * Evaluates keyed curves as cubic Bezier segments. Evaluate finds the segment by binary search, so
 * the keys must be in order of time: AddKey inserts at the right place, and Read rejects a list
 * that is out of order. Interpolate then turns slopes and weights into control points.
 */
#include "engine/core/Curve.h"

#include <map>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace {

// With both handles a third long, time runs evenly along the Bezier parameter, so Interpolate
// needs no search for it.
constexpr float PlainWeight = 1.0f / 3;

float Bezier(float a, float b, float c, float d, float t) {
    const float s = 1 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

/// The Bezier parameter at which a segment with these handles has covered `share` of its time.
float SolveTime(float outWeight, float inWeight, float share) {
    // Bisection works because time never runs backwards along the segment while the weights lie
    // between 0 and 1. After 24 halvings the interval is about as fine as a float can tell near 1.
    float low = 0, high = 1;
    for (int i = 0; i < 24; ++i) {
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) < share ? low : high) = middle;
    }
    return (low + high) / 2;
}

float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    // An infinite slope marks a step: the value holds until the next key. In the formula below it
    // would give infinities or NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float out = from.weightedMode & Keyframe::WeightedOut ? from.outWeight : PlainWeight;
    const float in = to.weightedMode & Keyframe::WeightedIn ? to.inWeight : PlainWeight;
    float t = (time - from.time) / span;
    if (out != PlainWeight || in != PlainWeight) t = SolveTime(out, in, t);
    // A handle rises by slope times its length in time: slope 2, weight 1/3 and a span of 3 put
    // the control point 2 above the key.
    return Bezier(from.value, from.value + from.outTangent * out * span, to.value - to.inTangent * in * span, to.value,
                  t);
}

float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

}  // namespace

Curve::Curve(const std::vector<Keyframe>& initialKeys) {
    for (const Keyframe& key : initialKeys) AddKey(key);
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = Slope({fromTime, fromValue}, {toTime, toValue});
    return Curve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    // Slopes left at zero make both ends level: from 0,0 to 1,1, a time of 0.25 gives about 0.156.
    return Curve({{fromTime, fromValue}, {toTime, toValue}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // This is the first key strictly later than `time`, so the segment found never has zero
    // length, even when keys share a time. Of such keys, the last one counts from that time on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Interpolate(*std::prev(next), *next, time);
}

void Curve::AddKey(const Keyframe& key) {
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Keyframe::time), key);
}

void Curve::Read(const Node& node) {
    keys.clear();
    if (node.IsScalar()) {
        // x is the slope at the start and y the one at the end. With 4.7 and 0 the curve passes
        // its goal, reaching 1.0875 at half time, and then settles back to 1.
        static const std::map<std::string, Vector2> endSlopes{{"linear", {1, 1}},
                                                              {"ease_in", {0, 2}},
                                                              {"ease_out", {2, 0}},
                                                              {"ease_in_out", {0, 0}},
                                                              {"overshoot", {4.7f, 0}}};
        const auto found = endSlopes.find(node.text);
        if (found == endSlopes.end()) node.Fail("unknown curve '{}'", node.text);
        const Vector2 slopes = found->second;
        keys = {{0, 0, slopes.x, slopes.x}, {1, 1, slopes.y, slopes.y}};
        return;
    }
    for (const Node& item : node.AsList()) {
        const std::vector<Node>& numbers = item.AsList();
        if (numbers.size() < 2 || numbers.size() > 4) item.Fail("a key has two to four numbers");
        Keyframe key{numbers[0].AsFloat(), numbers[1].AsFloat()};
        // With three numbers, back() is the third again, so one slope serves both sides.
        if (numbers.size() > 2) key = {key.time, key.value, numbers[2].AsFloat(), numbers.back().AsFloat()};
        if (!keys.empty()) {
            if (key.time < keys.back().time) item.Fail("keys must be in order of time");
            const float slope = Slope(keys.back(), key);
            if (numbers.size() == 2) key.inTangent = slope;
            // Each item has added one key so far, so this index finds the item of the previous
            // key. Its slope changes only if it too was given as a plain pair: [0, 0] followed by
            // [2, 4] sets 2 on both sides of the segment.
            if (node.items[keys.size() - 1].items.size() == 2) keys.back().outTangent = slope;
        }
        keys.push_back(key);
    }
}
