#include "engine/render/ScreenPicture.h"

#include "engine/host/Screen.h"
#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

REGISTER(ScreenPicture)

Rect ScreenPicture::ScreenArea() const {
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
