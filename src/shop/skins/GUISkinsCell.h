/*
 * A carousel cell is filled by Initialize from one SkinInfo; RootLayouter dereferences its
 * reference, so rootLayouter has to be set before anyone asks.
 */
#pragma once

#include "engine/scene/Scene.h"

class GUILayouter;
class SkeletonAnimation;
struct SkinInfo;

/// One penguin of the skins popup's carousel.
class GUISkinsCell final : public Component {
public:
    void Initialize(const SkinInfo& skin);
    GUILayouter& RootLayouter() const { return *rootLayouter; }

private:
    Ref<GUILayouter> rootLayouter;
    Ref<SkeletonAnimation> skeletonAnimation;

    COMPONENT(GUISkinsCell, Component, rootLayouter, skeletonAnimation)
};
