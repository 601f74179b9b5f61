/*
 * Builds a wrapper object for each chunk template that is set, and on each update runs the
 * parallax step and lets the wrappers decide from the view whether their chunks are out.
 */
#include "levels/backgrounds/tiles/BackgroundChunkParallax.h"

#include "levels/backgrounds/tiles/BackgroundChunk.h"
#include "levels/backgrounds/tiles/BackgroundChunkWrapper.h"

REGISTER(BackgroundChunkParallax)

void BackgroundChunkParallax::Create() {
    for (const Ref<BackgroundChunk>& chunk : chunkTemplates) {
        if (!chunk) continue;
        SceneObject& holder =
            Scene::Create("BackgroundChunkWrapper" + EnumName(chunk->ChunkType()), parallaxTransform.Get());
        chunkWrappers.emplace_back(holder.AddComponent<BackgroundChunkWrapper>())->Initialize(*chunk);
    }
}

void BackgroundChunkParallax::UpdateChunkParallax(float deltaTime, Vector2 offset, const Rect& view) {
    // Comes first, as the wrappers then compare their world positions with the view.
    UpdateParallax(offset, deltaTime);
    for (const Ref<BackgroundChunkWrapper>& wrapper : chunkWrappers) wrapper->UpdateWrapper(deltaTime, view);
}

void BackgroundChunkParallax::ResetChunkParallax() {
    // Create only adds wrappers, so the old ones must be gone before it runs.
    DestroyAllChunks();
    if (parallaxTransform) parallaxTransform->SetLocalPosition(Vector3(0));
    Create();
}

void BackgroundChunkParallax::DestroyAllChunks() {
    for (const Ref<BackgroundChunkWrapper>& wrapper : std::exchange(chunkWrappers, {})) {
        // The chunk is a child of the wrapper's object, so it goes back to its pool before that
        // object is destroyed.
        wrapper->RemoveChunk();
        Destroy(wrapper->GetObject());
    }
}
