#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

class Painter;

/// A texture shown over all cameras, and needing none. It is measured in virtual pixels, times the object's scale.
class ScreenPicture final : public Component {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }
    void SetSize(Vector2 value) { size = value; }
    /// From the middle of the screen to the middle of the picture.
    void SetAnchoredPosition(Vector2 value) { anchoredPosition = value; }

    /// That of the nearest Canvas, if there is one.
    SortingLayer GetSortingLayer() const;
    Rect ScreenArea() const;
    void Paint(Painter& painter) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Texture> texture;
    Vector2 size{100};
    Vector2 anchoredPosition{0};
    Color color;

    COMPONENT(ScreenPicture, Component, texture, size, anchoredPosition, color)
};
