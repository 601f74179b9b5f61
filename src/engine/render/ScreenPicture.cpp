/*
 * Places a texture around the middle of the screen and paints it through a Painter, staying in the
 * registry while enabled.
 */
#include "engine/render/ScreenPicture.h"

#include "engine/host/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

REGISTER(ScreenPicture)

SortingLayer ScreenPicture::GetSortingLayer() const {
    const Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    return canvas ? canvas->GetSortingLayer() : SortingLayer();
}

Rect ScreenPicture::ScreenArea() const {
    // Scale affects the size alone: at scale 2 a size of 100 covers 200 pixels, while the offset
    // stays as set.
    return Rect::Around(Screen::Size() / 2.0f + anchoredPosition, size * Vector2(GetTransform().WorldScale()));
}

void ScreenPicture::Paint(Painter& painter) const {
    painter.Picture(texture, ScreenArea(), color);
}

void ScreenPicture::OnEnable() {
    Registry<ScreenPicture>::Add(*this);
}

void ScreenPicture::OnDisable() {
    Registry<ScreenPicture>::Remove(*this);
}
