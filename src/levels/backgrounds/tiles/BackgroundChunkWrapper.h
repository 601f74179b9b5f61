#pragma once

#include "engine/scene/Scene.h"

class BackgroundChunk;

/// Holds a chunk's place, and fills it while any of it is in view.
class BackgroundChunkWrapper final : public Component {
public:
    void Initialize(BackgroundChunk& chunk);
    void UpdateWrapper(float deltaTime, const Rect& view);
    bool IsVisible(const Rect& view) const;
    void CreateChunk();
    void RemoveChunk();

    float DistanceToChunk() const { return distanceToChunk; }

private:
    Ref<BackgroundChunk> chunkTemplate;
    Ref<BackgroundChunk> createdChunk;
    float height = 0;
    float distanceToChunk = 0;

    COMPONENT(BackgroundChunkWrapper, Component)
};
