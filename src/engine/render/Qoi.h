#pragma once

/// The "Quite OK Image" format, in which atlas pages are kept. It is about as small as PNG and several times faster to
/// read, which lets a popup load its atlas within one frame.

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

std::string EncodeQoi(const Image& image);
/// Nothing when the bytes are of another format or cut short.
std::optional<Image> DecodeQoi(std::string_view bytes);
/// The size that its header gives; nothing without one.
std::optional<PixelRect> MeasureQoi(std::string_view bytes);
