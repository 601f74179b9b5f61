/*
 * Initialize turns the weights into running sums up to 1, and a random choice takes the first
 * sub-item whose sum exceeds the draw. Sub-items keep a pointer to their item, so it must not move
 * afterwards.
 */
#include "audio/sounds/SoundItem.h"

#include "engine/core/Random.h"

void SoundItem::Initialize(SoundsCategory& category) {
    Category = &category;
    for (SoundSubItem& subItem : subItems) subItem.Item = this;
    ComputeNormalizedProbability();
}

const SoundSubItem* SoundItem::ChooseSubItems(SoundPickSubItemMode pickMode) {
    using enum SoundPickSubItemMode;
    if (subItems.size() == 1) return &subItems.front();
    if (subItems.empty() || pickMode == Disabled) return nullptr;
    lastChosen = pickMode == Sequence ? 0 : ChooseRandomSubitem(pickMode == Random);
    return &subItems[lastChosen];
}

void SoundItem::ComputeNormalizedProbability() {
    float total = 0;
    for (const SoundSubItem& subItem : subItems) total += subItem.Probability;
    float sum = 0;
    for (SoundSubItem& subItem : subItems) {
        sum += subItem.Probability / total;
        subItem.SummedProbability = sum;
    }
}

int SoundItem::ChooseRandomSubitem(bool allowSameElementTwiceInRow) const {
    // To avoid a repeat, the last choice's share is cut out of the range of the draw.
    const int skipped = allowSameElementTwiceInRow ? -1 : lastChosen;
    const auto sumUpTo = [this](int index) { return index < 0 ? 0 : subItems[index].SummedProbability; };
    // With weights 1, 1, 2 the sums are 0.25, 0.5, 1. After index 1 the cut is 0.25: draws below
    // 0.25 give index 0, the rest up to 0.75 give 2.
    const float cut = sumUpTo(skipped) - sumUpTo(skipped - 1);
    const float draw = Random::Range(0.0f, 1 - cut);

    const int last = static_cast<int>(subItems.size()) - 1;
    for (int i = 0; i < last; ++i) {
        // A sum of 1 here means that later entries have no weight, so a repeat is allowed.
        if (i == skipped && sumUpTo(i) != 1) continue;
        if ((i > skipped ? sumUpTo(i) - cut : sumUpTo(i)) > draw) return i;
    }
    return last;
}
