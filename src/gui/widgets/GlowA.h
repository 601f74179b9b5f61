#pragma once

#include "engine/scene/Scene.h"
#include "frame/util/MinMaxValue.h"

class GUILayoutCell;
class vx2dSprite;

/// A glint that slides across a cell as the phone is tilted, and fades towards the edges of its band.
class GlowA final : public Component {
private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Ref<GUILayoutCell> cell;
    Ref<vx2dSprite> glowSprite;
    MinMaxInt glowArea;    ///< The local x at which it shows.
    float speedCoeff = 2;  ///< Widths of the cell that it moves at full tilt.

    Vector3 cachedStartPosition;

    COMPONENT(GlowA, Component, cell, glowSprite, glowArea, speedCoeff)
};
