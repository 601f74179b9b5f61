/*
 * Polls the item after the frame's updates and touches the sprites only when its state has
 * changed.
 */
#include "gui/widgets/GUIDisabledLook.h"

#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dUIItem.h"

REGISTER(GUIDisabledLook)

void GUIDisabledLook::Awake() {
    item = GetComponent<vx2dUIItem>();
}

void GUIDisabledLook::LateUpdate() {
    const bool isDisabled = !item->IsEnabled();
    // The exchange stores the new state while comparing the old one.
    if (std::exchange(isGrey, isDisabled) == isDisabled) return;
    for (vx2dBaseSprite* sprite : GetObject().GetComponentsInChildren<vx2dBaseSprite>(Search::All)) {
        sprite->SetShader(isGrey ? std::optional(Shader::Greyscale) : std::nullopt);
    }
}
