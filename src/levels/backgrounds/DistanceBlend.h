#pragma once

#include <vector>

#include "engine/core/Math.h"

/// Two neighbours of a list that is ordered by `distance`, and how far a distance lies from one to the other.
template <class Entry>
struct DistanceBlend {
    /// The list must not be empty. A distance outside it, even below it, gives the last entry.
    static DistanceBlend At(const std::vector<Entry>& entries, float distance) {
        for (std::size_t i = 1; i < entries.size(); ++i) {
            const Entry& near = entries[i - 1];
            const Entry& far = entries[i];
            if (near.distance <= distance && distance <= far.distance)
                return {near, far, InverseLerp(near.distance, far.distance, distance)};
        }
        return {entries.back(), entries.back(), 0};
    }

    const Entry& from;
    const Entry& to;
    float fraction;
};
