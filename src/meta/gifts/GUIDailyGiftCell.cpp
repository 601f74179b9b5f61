/*
 * Dresses one cell of the gift calendar for its day and restyles it once the gift is claimed.
 * Initialize hangs the cell in its layout cell and hands over to Reinitialize, which looks the
 * day's gift up in GiftManager and sets icon, caption, colours and amount. MakeClaimed changes the
 * same cell in place without another lookup. The gift found last stays in currentInfo, which the
 * getters read.
 */
#include "meta/gifts/GUIDailyGiftCell.h"

#include "engine/core/Text.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUILayouter.h"
#include "gui/core/LocalisationManager.h"
#include "gui/core/LocalizationKeys.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "meta/gifts/GiftManager.h"

REGISTER(GUIDailyGiftCell)

namespace {

// Only a coming day is numbered, one above its index: day 4 gives the localized word followed by
// 5. None gets an empty caption.
std::string Caption(int day, DailyGiftCellDayType dayType) {
    LocalisationManager& texts = *LocalisationManager::Instance();
    switch (dayType) {
        case DailyGiftCellDayType::Previous: return texts.GetTextByKey(LocalizationKeys::DAILY_GIFT_INFO_CLAIMED);
        case DailyGiftCellDayType::Current: return texts.GetTextByKey(LocalizationKeys::DAILY_GIFT_INFO_TODAY);
        case DailyGiftCellDayType::Next:
            return texts.GetTextByKey(LocalizationKeys::DAILY_GIFT_INFO_DAY) + ToText(day + 1);
        default: return "";
    }
}

}  // namespace

void GUIDailyGiftCell::ShowAmount(std::span<const Ref<vx2dTextMesh>> labels, int value) {
    for (const Ref<vx2dTextMesh>& label : labels) {
        label->SetText(ToText(value));
        // A value of 0 switches the label's object off, and MakeClaimed clears the amounts this
        // way.
        label->GetObject().SetActive(value > 0);
    }
}

void GUIDailyGiftCell::Initialize(GUILayoutCell& parentCell, int day, DailyGiftCellDayType dayType) {
    parentCell.LayoutHandlerObjects().emplace_back(mainLayouter->GetObject());
    GetTransform().SetParentKeepLocal(&parentCell.GetTransform());
    GetTransform().SetLocalPosition({});
    Reinitialize(day, dayType);
}

// May be called again on a cell already in place. A day outside the calendar leaves both the look
// and currentInfo as they were.
void GUIDailyGiftCell::Reinitialize(int day, DailyGiftCellDayType dayType) {
    const std::optional<DailyGiftInfo> gift = GiftManager::Instance()->CellInfoByDay(day);
    if (!gift) return;
    currentInfo = *gift;

    ShowIcon(false);
    descriptionLabel->SetText(Caption(day, dayType));
    const bool isToday = dayType == DailyGiftCellDayType::Current;
    if (isToday || dayType == DailyGiftCellDayType::Next) {
        mainIconSprite->SetSprite(isToday ? gift->activeIconSpriteName : gift->mainIconSpriteName);
        mainBackSprite->SetColor(isToday ? activeRewardLabelBackColor : futureRewardLabelBackColor);
        labelSprite->SetColor(isToday ? activeRewardLabelColor : futureRewardLabelColor);
        // MakeClaimed switches this off, so a reused cell needs it on again.
        labelSprite->GetObject().SetActive(true);
    } else {
        mainIconSprite->SetSprite(gift->secondIconSpriteName);
    }

    const bool isPast = dayType == DailyGiftCellDayType::Previous;
    // The amount's whole block is hidden for a past day, so its labels need no new text below.
    rewardCellRootSceneObject->SetActive(!isPast && gift->cellType != DailyGiftCellType::Chest);
    if (!isPast) ShowAmount(rewardLabels, gift->value);
}

// currentInfo is left alone, so CellInfo still gives the gift just claimed.
void GUIDailyGiftCell::MakeClaimed() {
    ShowIcon(true);
    descriptionLabel->SetText(LocalisationManager::Instance()->GetTextByKey(LocalizationKeys::DAILY_GIFT_INFO_CLAIMED));
    mainBackSprite->SetColor(futureRewardLabelBackColor);
    labelSprite->GetObject().SetActive(false);
    ShowAmount(rewardLabels, 0);
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_DAILYGIFT_ICON_INCOME,
                                                      &mainIconSpriteDisabled->GetTransform());
}

void GUIDailyGiftCell::Awake() {
    ShowIcon(false);
}

void GUIDailyGiftCell::ShowIcon(bool isClaimed) const {
    mainIconSprite->GetObject().SetActive(!isClaimed);
    mainIconSpriteDisabled->GetObject().SetActive(isClaimed);
}
