#pragma once

#include "engine/scene/Scene.h"
#include "frame/util/MinMaxValue.h"

class vx2dTextMesh;

enum class AgeElementType { None, Usual, Range, Blank };

/// One entry of the age wheel.
struct AgeNumberInfo {
    std::string numberText;
    int index = -1;
    AgeElementType ageElementType = AgeElementType::None;
};

/// One of the few rows that the age wheel moves round to show all of its entries.
class AgePopupElement final : public Component {
public:
    void Initialize(const AgeNumberInfo& info);
    const AgeNumberInfo& CurrentAgeNumberInfo() const { return currentAgeNumberInfo; }
    /// 0 on the selection line, 1 a row or more away.
    void SetColor(float fill);

private:
    Ref<vx2dTextMesh> textMesh;
    MinMaxColor minMaxColor;
    AgeNumberInfo currentAgeNumberInfo;

    COMPONENT(AgePopupElement, Component, textMesh, minMaxColor)
};
