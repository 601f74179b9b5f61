#pragma once

#include "engine/scene/Scene.h"

/// Marks a place for a cloud in a template.
class CloudPoint final : public Component {
    COMPONENT(CloudPoint, Component)
};
