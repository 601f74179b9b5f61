/*
 * Draws integers and floats from one 64-bit state that moves on with each NextBits call, so the
 * order of draws decides what later callers get.
 */
#include "engine/core/Random.h"

Random& Random::Shared() {
    static Random shared;
    return shared;
}

int Random::Next(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Next(float min, float max) {
    // The top 24 bits can be 0xffffff, so t can reach exactly 1.
    const double t = static_cast<double>(NextBits() >> 40) / 0xffffff;
    return static_cast<float>(min + (double{max} - min) * t);
}

// SplitMix64.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}
