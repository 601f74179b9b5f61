#pragma once

#include "engine/scene/Scene.h"

/// Marks an object in a layout. It has no behaviour.
class GUILayoutUpdater final : public Component {
    COMPONENT(GUILayoutUpdater, Component)
};
