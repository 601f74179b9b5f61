#pragma once

#include <cmath>

namespace SoundUtility {

/// The ratio of frequencies that so many semitones make.
inline float TransformPitch(float pitchSemiTones) {
    return std::exp2(pitchSemiTones / 12);
}

}  // namespace SoundUtility
