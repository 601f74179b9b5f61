/*
 * Decides once, at Start, whether its object stays active, and sets the blur material only if it
 * does.
 */
#include "gui/core/CustomBlur.h"

#include "engine/render/Material.h"
#include "frame/app/GameManager.h"
#include "gui/toolkit/vx2dSprite.h"

REGISTER(CustomBlur)

void CustomBlur::Start() {
    const bool isAllowed = GameManager::IsEnableBlur();
    GetObject().SetActive(isAllowed);
    if (isAllowed) blurSprite->SetCurrentMaterial(blurMaterial);
}
