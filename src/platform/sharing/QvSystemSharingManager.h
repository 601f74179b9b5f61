#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class Texture;

/// Sharing a picture through the system. This platform has no native half for it, so nothing is sent: use
/// QvSharingManager.
struct QvSystemSharingManager final {
    static void Share(std::string_view /*text*/, std::string_view /*imagePath*/, std::string_view /*url*/) {}
    static void Share(std::string_view /*text*/, const Texture& /*imageTexture*/, std::string_view /*url*/) {}
    static void Share(std::string_view /*text*/, std::span<const std::uint8_t> /*imageBytes*/, int /*widthImage*/,
                      int /*heightImage*/, std::string_view /*url*/) {}
};
