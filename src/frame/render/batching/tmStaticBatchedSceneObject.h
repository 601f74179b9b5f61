#pragma once

#include "frame/data/assets/AssetLink.h"

/// Remembers which template holds the baked form of its object.
class tmStaticBatchedSceneObject final : public Component {
public:
    const AssetLink<>& StaticLink() const { return staticLink; }

private:
    AssetLink<> staticLink;

    COMPONENT(tmStaticBatchedSceneObject, Component, staticLink)
};
