/*
 * Shows a skin in its cell as a looping idle animation.
 */
#include "shop/skins/GUISkinsCell.h"

#include "engine/animation/SkeletonAnimation.h"
#include "gui/core/GUILayouter.h"
#include "shop/skins/SkinInfo.h"

REGISTER(GUISkinsCell)

void GUISkinsCell::Initialize(const SkinInfo& skin) {
    // The data comes first, as idle must be an animation of this skeleton.
    skeletonAnimation->SetData(skin.GUISkeletonDataAsset);
    skeletonAnimation->SetAnimation(0, "idle", true);
}
