#include "gui/widgets/GUIDisabledLook.h"

#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dUIItem.h"

REGISTER(GUIDisabledLook)

void GUIDisabledLook::Awake() {
    item = GetComponent<vx2dUIItem>();
}

void GUIDisabledLook::LateUpdate() {
    if (isGrey != item->IsEnabled()) return;

    isGrey = !isGrey;
    for (vx2dBaseSprite* sprite : GetObject().GetComponentsInChildren<vx2dBaseSprite>(Search::All)) {
        sprite->SetShader(isGrey ? std::optional(Shader::Greyscale) : std::nullopt);
    }
}
