#pragma once

#include "levels/backgrounds/tiles/Parallax.h"

class BackgroundChunk;
class BackgroundChunkWrapper;

/// A parallax that carries one wrapper for each of its chunks.
class BackgroundChunkParallax final : public Parallax {
public:
    void Create();
    void UpdateChunkParallax(float deltaTime, Vector2 offset, const Rect& view);
    /// Back to the origin, with new wrappers.
    void ResetChunkParallax();
    void DestroyAllChunks();

private:
    std::vector<Ref<BackgroundChunk>> chunkTemplates;

    std::vector<Ref<BackgroundChunkWrapper>> chunkWrappers;

    COMPONENT(BackgroundChunkParallax, Parallax, chunkTemplates)
};
