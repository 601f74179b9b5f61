#include "engine/render/ClipRect.h"

#include "engine/scene/Registry.h"

REGISTER(ClipRect)

void ClipRect::OnEnable() {
    Registry<ClipRect>::Add(*this);
}

void ClipRect::OnDisable() {
    Registry<ClipRect>::Remove(*this);
}
