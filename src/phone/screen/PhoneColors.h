#pragma once

#include "engine/core/Color.h"

/// The phone's own skin: plainer than the game's, so that nobody takes one for the other.
namespace PhoneColors {

constexpr Color Ink = Color::Hex(0x1a2340);
constexpr Color Text = Color::Hex(0x35507c);
constexpr Color Faint = Color::Hex(0x6f86a8);
constexpr Color Paper = Color::Hex(0xffffff);
constexpr Color Tint = Color::Hex(0xe4f0fc);
constexpr Color Accent = Color::Hex(0x2680d6);

}  // namespace PhoneColors
