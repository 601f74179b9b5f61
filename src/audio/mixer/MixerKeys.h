#pragma once

#include <string_view>

/// The names of the mixer's exposed parameters.
namespace MixerKeys {

inline constexpr std::string_view VOLUME = "volume";
inline constexpr std::string_view PITCH = "pitch";

namespace PitchShifter {
inline constexpr std::string_view PITCH_SHIFTER_PITCH = "PitchShifterPitch";
}  // namespace PitchShifter

}  // namespace MixerKeys
