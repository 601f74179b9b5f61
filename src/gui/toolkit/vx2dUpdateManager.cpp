/*
 * Collects changed labels and commits them in LateUpdate; a label whose commit answers false is
 * queued again for the next frame.
 */
#include "gui/toolkit/vx2dUpdateManager.h"

#include "gui/toolkit/vx2dTextMesh.h"

REGISTER(vx2dUpdateManager)

void vx2dUpdateManager::QueueCommit(vx2dTextMesh& label) {
    if (label.IsDestroyed()) return;
    if (!instance) {
        instance = Scene::Create("vx2dUpdateManager").AddComponent<vx2dUpdateManager>();
        Scene::KeepAcrossScenes(instance->GetObject());
    }
    instance->queue.emplace_back(label);
}

void vx2dUpdateManager::LateUpdate() {
    // The queue is emptied first, so adding to it cannot upset the loop.
    for (const Ref<vx2dTextMesh>& label : std::exchange(queue, {})) {
        if (IsLive(label) && !label->DoNotUse__CommitInternal()) queue.push_back(label);
    }
}
