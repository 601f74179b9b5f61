/*
 * SetValue sets the target, and Update moves the shown number towards it and rewrites the label
 * when its whole part changes.
 */
#include "gui/widgets/GUIDynamicCounter.h"

#include "engine/core/Text.h"
#include "gui/toolkit/vx2dTextMesh.h"

REGISTER(GUIDynamicCounter)

void GUIDynamicCounter::SetValue(float value, bool immediately, std::string_view prefix, std::string_view postfix) {
    const auto step = static_cast<float>(roundValue);
    // With a step of 5, 12 has a rest of 2 and becomes 15, while 10.4 stays.
    if (const float rest = std::fmod(value, step); isRoundCounter && rest >= 1) value += step - rest;
    if (!prefix.empty()) prefixString = prefix;
    if (!postfix.empty()) postfixString = postfix;

    finalValue = value;
    if (immediately) {
        currentValue = value;
        counterLabel->SetText(CurrentValueString());
    }
}

std::string GUIDynamicCounter::CurrentValueString() const {
    return prefixString + FixedText(currentValue, 0, 0) + postfixString;
}

void GUIDynamicCounter::Update() {
    if (currentValue == finalValue) return;

    const float whole = std::floor(currentValue);
    // The gap is taken from the whole part, so close to 100 a step is still 0.1 and the count
    // arrives.
    currentValue = std::min(currentValue + filterValue * std::abs(finalValue - whole), finalValue);
    if (std::floor(currentValue) == whole) return OnCounterValueChangeEnded();

    counterLabel->SetText(CurrentValueString());
    OnCounterValueChanged();
}
