#pragma once

#include "engine/scene/Scene.h"

class vx2dTextMesh;

/// Counts a label up towards a value, by a share of the gap each frame. It jumps down to a lower one.
class GUIDynamicCounter final : public Component {
public:
    Event<> OnCounterValueChanged;
    /// On every frame of counting in which the whole number stays the same.
    Event<> OnCounterValueChangeEnded;

    /// An empty prefix or postfix keeps the last one.
    void SetValue(float value, bool immediately, std::string_view prefix = {}, std::string_view postfix = {});

    std::string CurrentValueString() const;
    const std::string& CurrentPrefixString() const { return prefixString; }
    const std::string& CurrentPostfixString() const { return postfixString; }
    const Ref<vx2dTextMesh>& CounterLabel() const { return counterLabel; }

private:
    void Update() override;

    Ref<vx2dTextMesh> counterLabel;
    float filterValue = 0.1f;
    bool isRoundCounter = false;  ///< Rounds values up to a multiple of `roundValue`.
    int roundValue = 5;

    std::string prefixString;
    std::string postfixString;
    float currentValue = 0;
    float finalValue = 0;

    COMPONENT(GUIDynamicCounter, Component, counterLabel, filterValue, isRoundCounter, roundValue)
};
