/*
 * Lets the player choose an age on an endless wheel built from a fixed set of rows. As the content
 * scrolls past a row's height, RecycleRow moves the row at one end to the other and gives it the
 * next entry. When the wheel comes to rest, SelectNearestRow takes the row nearest the middle as
 * the choice and enables the button unless that row is blank. The button then reports the age
 * group and hides the popup.
 */
#include "services/age/AgePopup.h"

#include "frame/app/GameManager.h"
#include "gui/toolkit/CircleScrollView.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/vibration/VibrationType.h"
#include "services/analytics/AnalyticsKeys.h"

REGISTER(AgePopup)

using namespace AnalyticsKeys;

namespace {

constexpr int OldestAge = 99;
// The youngest age with an entry of its own. The text "1-15" in EntryAt must change along with it.
constexpr int AdultAge = 16;
constexpr int AdultEntries = OldestAge - AdultAge + 1;
// Ages 99 down to 16 make 84 entries; the two blanks and the children's range bring the wheel to
// 87.
constexpr int EntryCount = AdultEntries + 3;
constexpr float SettleVelocity = 10;

/// The adult ages from the oldest down, then one entry for all children between two blanks, and round again.
AgeNumberInfo EntryAt(int position) {
    // A C++ remainder keeps the sign, hence the second one: position -1 becomes 86, the last
    // blank, and position 87 becomes 0, age 99.
    const int index = (position % EntryCount + EntryCount) % EntryCount;
    if (index < AdultEntries) return {std::to_string(OldestAge - index), index, AgeElementType::Usual};
    if (index == AdultEntries + 1) return {"1-15", index, AgeElementType::Range};
    return {"-", index, AgeElementType::Blank};
}

}  // namespace

void AgePopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    StatisticsManager::SendAnalytics(EngineAnalitics::AGE_POPUP_SHOW);
}

void AgePopup::Awake() {
    calculatedOffset = elementOffset * GameManager::RetinaMultiplier();
    Transform& content = *numbersScroll->contentContainer;
    for (int k = 0; k < ELEMENTS_COUNT; ++k) {
        AgePopupElement& row = Instantiate(*agePopupElement, &content);
        row.GetTransform().SetLocalPosition({0, static_cast<float>(-k) * calculatedOffset, 0});
        row.Initialize(EntryAt(defaultIndex - RowsAboveMiddle + k));
        numberElements.emplace_back(row);
    }
    // The row with the default entry was laid RowsAboveMiddle steps down, so raising the content
    // by as much brings it to height zero.
    content.SetLocalPosition({0, RowsAboveMiddle * calculatedOffset, 0});
    numbersScroll->ContentPositionChangedManually();
    UpdateColors();
    SelectNearestRow();
}

void AgePopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(numbersScroll->OnContentPositionChange, &AgePopup::NumbersScroll_OnContentPositionChange);
    Listen(numbersScroll->OnFinishedSnap, &AgePopup::NumbersScroll_OnFinishedSnap);
    Listen(ageEnterButton->OnClick, &AgePopup::AgeEnterButton_OnClick);
}

void AgePopup::RecycleRow(int direction) {
    // A Ref of its own, because the erase below shifts the elements of the list. The list must
    // stay in order from top to bottom, since the next call takes its ends as the outermost rows.
    const Ref<AgePopupElement> row = direction > 0 ? numberElements.front() : numberElements.back();
    const AgePopupElement& neighbour = direction > 0 ? *numberElements.back() : *numberElements.front();
    const Vector3 step(0, static_cast<float>(-direction) * calculatedOffset, 0);
    row->GetTransform().SetLocalPosition(neighbour.GetTransform().LocalPosition() + step);
    // The neighbour's index may be the last or the first; EntryAt wraps the result, so 86 plus 1
    // shows entry 0.
    row->Initialize(EntryAt(neighbour.CurrentAgeNumberInfo().index + direction));
    std::erase(numberElements, row);
    numberElements.insert(direction > 0 ? numberElements.end() : numberElements.begin(), row);
}

float AgePopup::DistanceToMiddle(const AgePopupElement& row) const {
    // In the wheel's own units, so that neither the screen's size nor the popup's zoom matters.
    const Vector3 middle = numbersScroll->contentContainer->ToLocal(middleTransform->Position());
    return glm::distance(Vector2(row.GetTransform().LocalPosition()), Vector2(middle));
}

AgePopupElement& AgePopup::NearestRow() const {
    const auto distance = [this](const Ref<AgePopupElement>& row) { return DistanceToMiddle(*row); };
    return *std::ranges::min(numberElements, {}, distance);
}

void AgePopup::UpdateColors() {
    // The middle row gets 0, a row half a step away 0.5, and rows a full step or more away 1.
    for (const Ref<AgePopupElement>& row : numberElements)
        row->SetColor(Clamp01(DistanceToMiddle(*row) / calculatedOffset));
}

void AgePopup::SelectNearestRow() {
    const AgeNumberInfo& info = NearestRow().CurrentAgeNumberInfo();
    // The first selection has nothing to compare with and so does not count as scrolling. The flag
    // is used only for the analytics sent by the button.
    if (currentAgeInfo && currentAgeInfo->index != info.index) isScrolling = true;
    currentAgeInfo = info;

    const bool isAnAge = info.ageElementType != AgeElementType::Blank;
    buttonSprite->SetColor(isAnAge ? activeButtonColor : inactiveButtonColor);
    buttonText->SetColor(isAnAge ? activeButtonTextColor : inactiveButtonTextColor);
    ageEnterButton->SetEnabled(isAnAge);
}

void AgePopup::NumbersScroll_OnContentPositionChange() {
    const int index = ToInt(numbersScroll->contentContainer->LocalPosition().y / calculatedOffset);
    if (index != selectedIndex) GameManager::PlayVibration(VibrationType::ImpactLight);
    // One event can cross several rows: from 3 to 5 the loop recycles two rows, one at a time, so
    // that each takes its entry from the right neighbour. The vibration plays once for the whole
    // move.
    while (index != selectedIndex) {
        const int direction = index > selectedIndex ? 1 : -1;
        RecycleRow(direction);
        selectedIndex += direction;
    }
    UpdateColors();
}

void AgePopup::NumbersScroll_OnFinishedSnap(const Transform* snappedRow) {
    SelectNearestRow();
    // After a flick too short to count as a swipe, the wheel would coast away from the age that it has just selected.
    if (!snappedRow) numbersScroll->ScrollTo(NearestRow().GetTransform(), SettleVelocity);
}

void AgePopup::AgeEnterButton_OnClick() {
    // The button is disabled on a blank, so an entry that is not Usual is the children's range.
    const bool isAdult = currentAgeInfo->ageElementType == AgeElementType::Usual;
    StatisticsManager::SendAnalytics(isAdult ? EngineAnalitics::AGE_POPUP_USER_GROUP_ADULT
                                             : EngineAnalitics::AGE_POPUP_USER_GROUP_TEEN);
    StatisticsManager::SendAnalytics(EngineAnalitics::AGE_POPUP_VALUE,
                                     {{ParametersKeys::VALUE, currentAgeInfo->numberText}});
    if (isScrolling) StatisticsManager::SendAnalytics(EngineAnalitics::AGE_POPUP_SCROLL);
    OnAgeSelected(isAdult);
    Hide();
}
