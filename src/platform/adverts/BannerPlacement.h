#pragma once

#include "engine/core/Describe.h"

/// Where the banner sits and how large it is. Both cross to the Java side as their numbers.
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
ENUM(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight)

enum class BannerSize {
    kGADAdSizeBannerType,
    kGADAdSizeLargeBannerType,
    kGADAdSizeMediumRectangleType,
    kGADAdSizeFullBannerType,
    kGADAdSizeLeaderboardType,
    kGADAdSizeSkyscraperType,
    kGADAdSizeSmartBannerPortraitType,
    kGADAdSizeSmartBannerLandscapeType,
    kGADAdSizeFluidType,
    kGADAdSizeInvalidType
};
ENUM(BannerSize, kGADAdSizeBannerType, kGADAdSizeLargeBannerType, kGADAdSizeMediumRectangleType,
     kGADAdSizeFullBannerType, kGADAdSizeLeaderboardType, kGADAdSizeSkyscraperType, kGADAdSizeSmartBannerPortraitType,
     kGADAdSizeSmartBannerLandscapeType, kGADAdSizeFluidType, kGADAdSizeInvalidType)
