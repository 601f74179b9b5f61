/*
 * Show builds a cell and a dot for each skin, plus one set of description rows, and then lets the
 * base class present the popup. Scrolling recomputes currentIndex and places the cells and dots;
 * the end of a snap presents that skin's texts and button, which then choose or buy it.
 * cachedSkinsInfos and pointerObjects run parallel to Skins(), so one index serves all three.
 * Initialize appends to these lists without clearing them, so it expects them to be empty.
 */
#include "shop/skins/SkinsPopup.h"

#include "audio/AudioManager.h"
#include "engine/core/Text.h"
#include "flight/characters/CharactersManager.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "frame/app/GameManager.h"
#include "frame/data/Settlement.h"
#include "frame/util/StuffUtility.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUILayouter.h"
#include "gui/core/GUIManager.h"
#include "gui/core/LocalisationManager.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "gui/toolkit/vx2dUIScrollView.h"
#include "gui/widgets/GUIPointer.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/vibration/VibrationType.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/ShopManager.h"
#include "shop/items/SkinShopInfo.h"
#include "shop/popups/Selling.h"
#include "shop/skins/GUIDescriptionCell.h"
#include "shop/skins/GUISkinsCell.h"
#include "shop/skins/SkinInfo.h"

using namespace AnalyticsKeys;

REGISTER(SkinsPopup)

namespace {

const std::vector<SkinInfo>& Skins() {
    return CharactersManager::Instance()->SkinInfos();
}

// Null if no shop item has this type; PresentCentredSkin then treats the skin as one that needs no
// purchase.
SkinShopInfo* FindShopItem(SkinType type) {
    const auto items = ShopManager::SkinShopInfos();
    const auto item = std::ranges::find(items, type, &SkinShopInfo::GetSkinType);
    return item == items.end() ? nullptr : *item;
}

}  // namespace

void SkinsPopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    Initialize();
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    StatisticsManager::SendAnalytics(EngineAnalitics::PENGUINS_MENU_ENTER);
}

// Lengths are multiplied in place, so this has to run once and before Initialize computes
// positions from them. With a multiplier of 2, an interval of 100 becomes 200. The scale and the
// closing time are not lengths and stay as they are.
void SkinsPopup::Awake() {
    for (float* length : {&cellsOffset, &cellsInterval, &descriptionCellsOffset, &pointerOffset, &pointerInterval}) {
        *length *= GUIManager::RetinaMultiplier();
    }
}

void SkinsPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(scrollView->OnContentPositionChange, &SkinsPopup::ScrollView_OnContentPositionChange);
    Listen(scrollView->OnFinishedSnap, &SkinsPopup::PresentCentredSkin);
    Listen(chooseButton->OnClick, &SkinsPopup::ChooseSelectedSkin);
    // Pressing the button of the skin already worn replays the effects and closes the popup, but
    // raises no OnChangeSkin.
    Listen(selectedButton->OnClick, &SkinsPopup::ChooseSelectedSkin);
    Listen(buyButton->OnClick, &SkinsPopup::BuyButton_OnClick);
}

void SkinsPopup::Update() {
    // Unscaled time lets the popup close even while game time is slowed or stopped.
    if (appearTimer.IsStarted()) appearTimer.Update(Time::UnscaledDelta());
}

void SkinsPopup::Initialize() {
    const auto& skins = Skins();
    // No button equals null, so all three are hidden. The dots stay empty too, which makes
    // PresentCentredSkin return early.
    if (skins.empty()) return ShowButton(nullptr);

    const int count = static_cast<int>(skins.size());
    for (int i = 0; i < count; ++i) {
        CreateSkinCell(skins[i]);
        CreatePointer(i);
        // If no skin matches the saved choice, the index stays at 0 and the carousel opens on the
        // first one.
        if (skins[i].skinType == StatisticsManager::ChoosingSkinType.Get()) currentIndex = i;
    }
    // The number of rows is fixed here by the skin shown first; UpdateDescription refills these
    // rows for the others.
    CreateDescriptionCells(skins[currentIndex]);

    // There is one gap fewer than there are dots: four dots of width 10 with gaps of 6 take 16 * 4
    // - 6 = 58.
    pointerCell->SetFixedSizeValue((pointerInterval + pointerOffset) * static_cast<float>(count) - pointerOffset);
    // Cell i stands at i intervals, so moving the content back by as many brings it to the middle:
    // with an interval of 300, index 2 needs -600.
    scrollView->contentContainer->SetLocalPosition({-cellsInterval * static_cast<float>(currentIndex), 0, 0});
    scrollView->contentLength = cellsInterval * static_cast<float>(count - 1);
    scrollView->ContentPositionChangedManually();
    PresentCentredSkin();
}

void SkinsPopup::CreateSkinCell(const SkinInfo& skin) {
    GUISkinsCell& skinCell = Instantiate(*skinCellTemplate, scrollView->contentContainer.Get());
    skinCell.Initialize(skin);
    cachedSkinsInfos.emplace_back(skinCell);
    cell->LayoutHandlerObjects().emplace_back(skinCell.RootLayouter().GetObject());
}

void SkinsPopup::CreatePointer(int index) {
    GUIPointer& dot = Instantiate(*pointerTemplate, &pointerCell->LayoutHandlerObjects().at(0)->GetTransform());
    // Half a width comes first because a dot is placed by its centre: width 10 and gap 6 give 5,
    // 21, 37.
    dot.GetTransform().SetLocalPosition(
        {pointerInterval / 2 + static_cast<float>(index) * (pointerInterval + pointerOffset), 0, 0});
    pointerObjects.emplace_back(dot);
}

void SkinsPopup::CreateDescriptionCells(const SkinInfo& skin) {
    // The rows' height comes from the layout, which would otherwise wait for the next frame.
    GUILayouter& column = *descriptionCell->GetObject().GetComponentInParent<GUILayouter>();
    column.Initialize();
    // descriptionCellsOffset was already multiplied in Awake, the received height was not. A
    // height of 40, a multiplier of 2 and an offset of 10 put the rows at 0, -90, -180.
    const float step = descriptionCell->ReceivedRect().height * GUIManager::RetinaMultiplier() + descriptionCellsOffset;
    for (int i = 0; i < std::ssize(skin.skinDescriptions); ++i) {
        GUIDescriptionCell& row = Instantiate(*descriptionCellTemplate, descriptionScrollView->contentContainer.Get());
        row.GetTransform().SetLocalPosition({0, -step * static_cast<float>(i), 0});
        cachedSkinDescriptionCell.emplace_back(row);
        descriptionCell->LayoutHandlerObjects().emplace_back(row.RootLayouter()->GetObject());
    }
    // The rows joined the handler objects after the column was initialised, so it is laid out once
    // more with them.
    column.UpdateLayout();
}

void SkinsPopup::UpdateDescription(const SkinInfo& skin) {
    skinNameLabel->SetText(LocalisationManager::LocalizedStringOrSource(skin.skinName));
    const auto& lines = skin.skinDescriptions;
    if (lines.size() > cachedSkinDescriptionCell.size())
        Log::Warning("{} has more descriptions than there are rows", skin.skinName);
    // The loop runs over rows, not lines: spare rows get a default description in place of the
    // previous skin's line, and lines beyond the last row are dropped.
    for (std::size_t i = 0; i < cachedSkinDescriptionCell.size(); ++i) {
        cachedSkinDescriptionCell[i]->Initialize(i < lines.size() ? lines[i] : GUISkinDescription());
    }
}

void SkinsPopup::PresentCentredSkin() {
    // Without dots there are no cells either, and indexing the skin list below could go out of
    // range.
    if (pointerObjects.empty()) return;
    for (int i = 0; i < std::ssize(pointerObjects); ++i) pointerObjects[i]->SetState(i == currentIndex);

    const SkinInfo& skin = Skins()[currentIndex];
    UpdateDescription(skin);
    choosingSkin = skin.skinType;
    choosenSkinInfo = FindShopItem(choosingSkin);
    // A skin without a shop item counts as owned, so it gets the choose or selected button and
    // never a price.
    if (choosenSkinInfo && !choosenSkinInfo->IsBought()) {
        priceLabel->SetText(ToText(choosenSkinInfo->GetShopPriceCoins()->Price()));
        ShowButton(buyButton);
    } else {
        ShowButton(choosingSkin == StatisticsManager::ChoosingSkinType.Get() ? selectedButton : chooseButton);
    }
}

void SkinsPopup::ShowButton(const Ref<vx2dUIItem>& shown) {
    for (const auto& button : {chooseButton, selectedButton, buyButton}) button->GetObject().SetActive(button == shown);
}

// Only currentIndex and the placing follow the finger; choosingSkin, the texts and the button wait
// for the end of the snap. With an interval of 300 and the content at -420, the distances are
// -420, -120 and 180, so index 1 wins. On a tie the lower index stays.
void SkinsPopup::ScrollView_OnContentPositionChange() {
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < std::ssize(cachedSkinsInfos); ++i) {
        const float distance = scrollView->contentContainer->LocalPosition().x + static_cast<float>(i) * cellsInterval;
        if (std::abs(distance) < nearest) {
            nearest = std::abs(distance);
            currentIndex = i;
        }
        PlaceCell(i, distance);
    }
    PlayScrollFeedback();
}

// The distance is signed, negative to the left of the middle. cellsInterval is a divisor and must
// be above zero.
void SkinsPopup::PlaceCell(int index, float distance) {
    const float intervals = std::abs(distance) / cellsInterval;
    float retreat = 0;
    if (intervals > 1) {
        retreat = 1;
        pointerObjects[index]->SetState(false);
    } else if (intervals > 0) {
        // The curve holds both sides: cells on the left read it from 0 up to 0.5, cells on the
        // right from 1 down to 0.5. At half an interval, the left one reads 0.25 and the right one
        // 0.75.
        retreat = shopScrollViewOffset.Evaluate(distance < 0 ? intervals / 2 : 1 - intervals / 2);
    }

    const Vector3 scale(Lerp(1.0f, inactiveScale, retreat));
    Transform& figure = cachedSkinsInfos[index]->GetTransform();
    // The sign pushes a cell outwards, away from the middle. In the middle retreat is 0, so the
    // sign given to a zero distance does not matter.
    figure.SetLocalPosition(
        {static_cast<float>(index) * cellsInterval + std::copysign(1.0f, distance) * retreat * cellsOffset, 0, 0});
    figure.SetLocalScale(scale);
    pointerObjects[index]->GetTransform().SetLocalScale(scale);
}

void SkinsPopup::PlayScrollFeedback() {
    // The spacing below is measured from the second cell, so there have to be two.
    if (cachedSkinsInfos.size() < 2) return;
    const float contentX = scrollView->contentContainer->Position().x;
    const int element = StuffUtility::GetElementIndexByPosition(
        contentX, scrollView->GetTransform().Position().x, contentX - cachedSkinsInfos[1]->GetTransform().Position().x,
        static_cast<int>(cachedSkinsInfos.size()));
    // The new index is stored and compared with the old in one step, so feedback comes once per
    // cell passed and not with each movement.
    if (std::exchange(currentElementPosition, element) == element) return;
    GameManager::PlayVibration(VibrationType::Selection);
    AudioManager::PlayAudioWithKey(AudioKeys::UI::SCROLL);
}

void SkinsPopup::ChooseSelectedSkin() {
    ShowButton(selectedButton);
    GameManager::PlayVibration(VibrationType::ImpactLight);
    AudioManager::PlayAudioWithKey(AudioKeys::UI::CLAIMCOINS);
    if (choosingSkin != StatisticsManager::ChoosingSkinType.Get()) OnChangeSkin(choosingSkin);
    Selling::PlayEffect(ParticleSystemKeys::FX_SKIN_CHANGE, *effectTransform);

    // Input stays off until the timer ends, so that no press or scroll comes between the choice
    // and the closing. Update drives the timer, so the popup has to stay active until then for
    // input to come back.
    GUIManager::InputDisable(this);
    appearTimer = Timer(closePopupTime);
    appearTimer.Start([this] {
        GUIManager::InputEnable(this);
        Hide();
    });
}

void SkinsPopup::BuyButton_OnClick() {
    // A second press in the frame of the first finds the skin owned already.
    if (!choosenSkinInfo || choosenSkinInfo->IsBought()) return;
    // Sound and vibration answer the press; the outcome is handled in FinishPurchase.
    AudioManager::PlayAudioWithKey(AudioKeys::UI::GET_CHARACTER_COMMON);
    GameManager::PlayVibration(VibrationType::ImpactLight);
    ShopManager::Buy(choosenSkinInfo.Get(), CurrencyType::Coins, Bind(this, &SkinsPopup::FinishPurchase));
}

void SkinsPopup::FinishPurchase(const PurchaseResult& transaction) {
    // With no transaction at all, MiniBank opens from the completion of Hide, after this popup. A
    // transaction that failed leaves the popup as it is.
    if (!transaction) return Hide([] { GUIManager::ShowPopup(PopupType::MiniBank); }, true, true);
    if (!transaction->IsSuccessful()) return;
    // Answered within the purchase: the popup shows the skin as owned once the save holds it.
    AfterSettling(Bind(this, [this] {
        // Buying does not put the skin on: the player still has to press the choose button.
        ShowButton(chooseButton);
        Selling::PlayEffect(ParticleSystemKeys::FX_SKIN_UNLOCK, *effectTransform);
    }));
}
