#pragma once

#include "engine/scene/Scene.h"

enum class BackgroundChunkType { None, Clouds, Stars };
ENUM(BackgroundChunkType, None, Clouds, Stars)

/// A stretch of scenery that is out of its pool only while it is in view.
class BackgroundChunk final : public Component {
public:
    void UpdateBackgroundChunk(float /*deltaTime*/) {}
    void ResetChunk() {}

    BackgroundChunkType ChunkType() const { return chunkType; }
    float ChunkHeight() const { return chunkHeight; }
    void SetChunkHeight(float value) { chunkHeight = value; }
    float DistanceToChunk() const { return distanceToChunk; }

private:
    BackgroundChunkType chunkType = BackgroundChunkType::None;
    float chunkHeight = 0;
    float distanceToChunk = 0;

    COMPONENT(BackgroundChunk, Component, chunkType, chunkHeight, distanceToChunk)
};
