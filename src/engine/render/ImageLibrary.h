#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Image.h"

/// The system's image library, built to read PNG and JPEG alone: whatever else it knows, the game never reads with it.
/// `Image` reads pictures through it once their first bytes have named their kind.
namespace ImageLibrary {

/// The size that a PNG or JPEG says it has, from its header alone; nothing for anything else.
std::optional<PixelRect> Measure(std::string_view bytes);
/// The pixels of a whole PNG or JPEG, of whatever size it says it has; nothing for anything else.
std::optional<Image> Decode(std::string_view bytes);

}  // namespace ImageLibrary
