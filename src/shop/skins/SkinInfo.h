#pragma once

#include <memory>

#include "shop/skins/SkinType.h"

struct SkeletonData;

/// One row of a skin's description, as two text keys.
struct GUISkinDescription {
    std::string percentageSource;
    std::string descriptionSource;

    RECORD(GUISkinDescription, percentageSource, descriptionSource)
};

/// How one skin looks, in flight and in the menus. The CharactersManager keeps the list.
struct SkinInfo {
    SkinType skinType = SkinType::None;
    std::string skinName;  ///< A text key.
    std::string iconName;
    std::string particleDeathName;
    std::vector<GUISkinDescription> skinDescriptions;
    std::shared_ptr<const SkeletonData> GUISkeletonDataAsset;
    std::shared_ptr<const SkeletonData> skeletonDataAsset;

    RECORD(SkinInfo, skinType, skinName, iconName, particleDeathName, skinDescriptions, GUISkeletonDataAsset,
           skeletonDataAsset)
};
