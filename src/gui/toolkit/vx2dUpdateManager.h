#pragma once

#include "engine/scene/Scene.h"

class vx2dTextMesh;

/// Rebuilds, late in each frame, the labels that were changed in it. It makes itself when it is first needed.
class vx2dUpdateManager final : public Component {
public:
    static void QueueCommit(vx2dTextMesh& label);

private:
    void LateUpdate() override;

    static inline Ref<vx2dUpdateManager> instance;

    std::vector<Ref<vx2dTextMesh>> queue;

    COMPONENT(vx2dUpdateManager, Component)
};
