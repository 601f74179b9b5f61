#pragma once

#include "engine/scene/Scene.h"
#include "gui/core/SizeHelper.h"

/// Adapts its object to the screen once, when it wakes. The kinds below say what is adapted.
class SizeSetter : public Component {
public:
    /// Does nothing the second time.
    void Init();
    void ForceInit();

protected:
    virtual void UpdateSize() = 0;

    RoundFloatEnum roundFloatPreference = RoundFloatEnum::DontRoundFloat;

private:
    void Awake() override { Init(); }

    bool destroyAfterInit = false;
    bool start = false;  ///< It has run. Copied, so that the copy of an adapted object is not adapted again.

    COMPONENT(SizeSetter, Component, roundFloatPreference, destroyAfterInit, start)
};

class ScaleSetter final : public SizeSetter {
    void UpdateSize() override;

    SizeFactor scaleFactorType = SizeFactor::MinFactor;

    COMPONENT(ScaleSetter, SizeSetter, scaleFactorType)
};

class PositionSetter : public SizeSetter {
protected:
    void UpdateSize() override;

private:
    SizeFactor positionFactorType = SizeFactor::MinFactor;

    COMPONENT(PositionSetter, SizeSetter, positionFactorType)
};

class SpriteSetter final : public PositionSetter {
    void UpdateSize() override;

    SizeFactor spriteFactorType = SizeFactor::MinFactor;

    COMPONENT(SpriteSetter, PositionSetter, spriteFactorType)
};

class MaskSetter final : public PositionSetter {
    void UpdateSize() override;

    SizeFactor maskFactorType = SizeFactor::MinFactor;

    COMPONENT(MaskSetter, PositionSetter, maskFactorType)
};

class ColliderSetter final : public PositionSetter {
    void UpdateSize() override;

    SizeFactor colliderFactorType = SizeFactor::MinFactor;
    Fit colliderFitType = Fit::DontFit;

    COMPONENT(ColliderSetter, PositionSetter, colliderFactorType, colliderFitType)
};
