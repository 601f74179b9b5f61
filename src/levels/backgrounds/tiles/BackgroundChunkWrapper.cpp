/*
 * Compares its place with the view on each update, and takes a chunk from the pool or gives it
 * back to match.
 */
#include "levels/backgrounds/tiles/BackgroundChunkWrapper.h"

#include "levels/backgrounds/PooledScenery.h"
#include "levels/backgrounds/tiles/BackgroundChunk.h"

REGISTER(BackgroundChunkWrapper)

void BackgroundChunkWrapper::Initialize(BackgroundChunk& chunk) {
    chunkTemplate = chunk;
    height = chunk.ChunkHeight();
    distanceToChunk = chunk.DistanceToChunk();
}

void BackgroundChunkWrapper::UpdateWrapper(float /*deltaTime*/, const Rect& view) {
    IsVisible(view) ? CreateChunk() : RemoveChunk();
}

bool BackgroundChunkWrapper::IsVisible(const Rect& view) const {
    const float bottom = GetTransform().Position().y;
    // Any overlap counts, edges included: with a height of 10 and a view from 0 to 20, a bottom
    // from -10 to 20 is visible.
    return bottom <= view.Max().y && bottom + height >= view.Min().y;
}

void BackgroundChunkWrapper::CreateChunk() {
    // Called on every update in view, so a chunk already out is kept.
    if (createdChunk) return;
    createdChunk = PopCopy(*chunkTemplate);
    createdChunk->GetTransform().SetParent(&GetTransform());
    createdChunk->GetTransform().SetLocalPosition(Vector3(0));
}

void BackgroundChunkWrapper::RemoveChunk() {
    ReturnAndForget(createdChunk);
}
