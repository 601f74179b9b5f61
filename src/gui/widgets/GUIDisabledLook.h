#pragma once

#include "engine/scene/Scene.h"

class vx2dUIItem;

/// Greys out the sprites of a button while its vx2dUIItem is disabled.
class GUIDisabledLook final : public Component {
private:
    void Awake() override;
    void LateUpdate() override;

    Ref<vx2dUIItem> item;
    bool isGrey = false;

    COMPONENT(GUIDisabledLook, Component)
};
