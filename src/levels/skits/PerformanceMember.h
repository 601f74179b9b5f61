#pragma once

#include "engine/scene/Scene.h"
#include "flight/animation/PerformanceMemberType.h"

/// A penguin of the menu's skits.
class PerformanceMember : public Component {
public:
    PerformanceMemberType GetPerformanceMemberType() const { return performanceMemberType; }

private:
    PerformanceMemberType performanceMemberType = PerformanceMemberType::None;
};
