/*
 * Answers whether any enabled rectangle above a drawer leaves out a point, testing it in each
 * rectangle's own space; enabling and disabling maintain the registry it searches.
 */
#include "engine/render/ClipRect.h"

#include "engine/scene/Registry.h"

REGISTER(ClipRect)

bool ClipRect::Hides(const Transform& drawer, Vector3 point) {
    return std::ranges::any_of(Registry<ClipRect>::All(), [&](const ClipRect* clip) {
        return drawer.IsBelow(clip->GetTransform()) && !clip->area.Contains(clip->GetTransform().ToLocal(point));
    });
}

void ClipRect::OnEnable() {
    Registry<ClipRect>::Add(*this);
}

void ClipRect::OnDisable() {
    Registry<ClipRect>::Remove(*this);
}
