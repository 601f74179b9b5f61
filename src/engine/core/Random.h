#pragma once

#include <cstdint>

/// A source of random numbers that gives the same sequence for the same seed on every machine.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed = 0) : state(seed) {}

    /// The game's own sequence.
    static Random& Shared();
    static void Seed(std::uint64_t seed) { Shared() = Random(seed); }
    static int Range(int min, int max) { return Shared().Next(min, max); }
    static float Range(float min, float max) { return Shared().Next(min, max); }
    /// In [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }

    /// In [min, max); `min` when that is empty.
    int Next(int min, int max);
    /// In [min, max], both included.
    float Next(float min, float max);
    std::uint64_t NextBits();

private:
    std::uint64_t state;
};
