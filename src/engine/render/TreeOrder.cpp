/*
 * Collects steps from the object up to its root, then reverses them, so that comparison starts at
 * the root.
 */
#include "engine/render/TreeOrder.h"

#include "engine/scene/Transform.h"

TreeOrder::TreeOrder(const Transform& transform) {
    for (const Transform* step = &transform; step; step = step->Parent()) {
        path.emplace_back(-step->LocalPosition().z, step->Parent() ? step->SiblingIndex() : step->InstanceId());
    }
    std::ranges::reverse(path);
}
