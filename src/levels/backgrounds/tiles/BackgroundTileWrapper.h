#pragma once

#include "engine/scene/Scene.h"

class BackgroundTile;

/// Holds a tile's place, and fills it while it is near the view.
class BackgroundTileWrapper final : public Component {
public:
    /// How far outside the view tiles are kept.
    static constexpr float Margin = 33;

    void Initialize(BackgroundTile& tile);
    void UpdateWrapper(float deltaTime, const Rect& view);
    /// Whether all of it lies inside the view, made taller by `margin` at either end.
    bool IsVisible(const Rect& view, float margin) const;
    void CreateTile();
    void RemoveTile();

    float Height() const { return height; }

private:
    Ref<BackgroundTile> tileTemplate;
    Ref<BackgroundTile> createdTile;
    float height = 0;

    COMPONENT(BackgroundTileWrapper, Component)
};
