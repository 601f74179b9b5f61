#pragma once

/// Screens that a loader picture may be cut for, in pixels.
namespace SplashScreenDimensions {

struct Size {
    int width;
    int height;
};

inline constexpr Size iPhone4S{640, 960};
inline constexpr Size iPhone5S{640, 1136};
inline constexpr Size iPhone6S{750, 1334};
inline constexpr Size iPhone6SPlus{1080, 1920};
inline constexpr Size iPhone6SPlusAlt{1242, 2208};
inline constexpr Size iPhoneX{1125, 2436};
inline constexpr Size iPhoneXsMax{1242, 2688};
inline constexpr Size iPad{768, 1024};
inline constexpr Size iPadRetina{1536, 2048};

}  // namespace SplashScreenDimensions
