/*
 * Adds to a start location part the transform that tells where the bear belongs.
 */
#pragma once

#include "levels/start/StartLocationObject.h"

/// What the bear stands on.
class IceFloe final : public StartLocationObject {
public:
    Transform* BearTransform() const { return bearTransform.Get(); }

private:
    Ref<Transform> bearTransform;

    COMPONENT(IceFloe, StartLocationObject, bearTransform)
};
