#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// Draws one sprite with its pivot on the object. A material is optional, and gives all but the texture.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetPixelsPerUnit(float value) { pixelsPerUnit = value; }

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) const override;

private:
    Vector3 UnitsPerPixel() const { return Vector3(flipX ? -1 : 1, flipY ? -1 : 1, 1) / pixelsPerUnit; }

    std::shared_ptr<const Sprite> sprite;
    Color color;
    float pixelsPerUnit = 100;
    bool flipX = false;
    bool flipY = false;

    COMPONENT(SpriteRenderer, Renderer, sprite, color, pixelsPerUnit, flipX, flipY)
};
