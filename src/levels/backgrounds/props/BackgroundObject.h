#pragma once

#include "engine/scene/Scene.h"

/// A prop that plays an effect once, when it appears.
class BackgroundObject : public Component {
public:
    void PlayEffect() const;

protected:
    void Start() override { PlayEffect(); }

private:
    Ref<Transform> effectTransform;
    std::string effectName;

    COMPONENT(BackgroundObject, Component, effectTransform, effectName)
};
