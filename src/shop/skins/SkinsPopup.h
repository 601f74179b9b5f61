#pragma once

#include "engine/core/Curve.h"
#include "frame/app/Timer.h"
#include "gui/core/GUIPopup.h"
#include "shop/Transaction.h"
#include "shop/skins/SkinType.h"

class GUIDescriptionCell;
class GUILayoutCell;
class GUIPointer;
class GUISkinsCell;
class SkinShopInfo;
class vx2dTextMesh;
class vx2dUIScrollView;
struct SkinInfo;

/// The wardrobe: a carousel of skins, with a button that buys or puts on the one in the middle.
class SkinsPopup final : public GUIPopup {
public:
    static inline Event<SkinType> OnChangeSkin;

    using GUIPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Initialize();
    void CreateSkinCell(const SkinInfo& skin);
    void CreatePointer(int index);
    void CreateDescriptionCells(const SkinInfo& skin);
    void UpdateDescription(const SkinInfo& skin);
    /// Makes the skin at `currentIndex` the one that the dots, the texts and the button are about.
    void PresentCentredSkin();
    void ShowButton(const Ref<vx2dUIItem>& shown);
    void PlaceCell(int index, float distance);
    void PlayScrollFeedback();
    void ChooseSelectedSkin();
    void FinishPurchase(const PurchaseResult& transaction);

    void ScrollView_OnContentPositionChange();
    void BuyButton_OnClick();

    Ref<GUISkinsCell> skinCellTemplate;
    Ref<vx2dTextMesh> skinNameLabel;
    Ref<GUILayoutCell> cell;
    Ref<vx2dUIScrollView> scrollView;
    Curve shopScrollViewOffset;  ///< How far a cell has made way, from 0 in the middle to 1 one interval away, at 0.5.
    float cellsOffset = 0;       ///< How much further out the cells beside the middle stand.
    float cellsInterval = 0;
    float inactiveScale = 0.7f;
    Ref<Transform> effectTransform;
    float closePopupTime = 0;

    Ref<GUIPointer> pointerTemplate;
    Ref<GUILayoutCell> pointerCell;
    float pointerOffset = 0;    ///< The gap between two dots.
    float pointerInterval = 0;  ///< The width of one.

    Ref<GUIDescriptionCell> descriptionCellTemplate;
    Ref<GUILayoutCell> descriptionCell;
    Ref<vx2dUIScrollView> descriptionScrollView;
    float descriptionCellsOffset = 0;

    Ref<vx2dUIItem> chooseButton;
    Ref<vx2dUIItem> selectedButton;
    Ref<vx2dUIItem> buyButton;
    Ref<vx2dTextMesh> priceLabel;

    std::vector<Ref<GUISkinsCell>> cachedSkinsInfos;
    std::vector<Ref<GUIDescriptionCell>> cachedSkinDescriptionCell;
    std::vector<Ref<GUIPointer>> pointerObjects;
    int currentIndex = 0;  ///< Of the cell nearest to the middle.
    int currentElementPosition = 0;
    SkinType choosingSkin = SkinType::None;  ///< The one presented.
    Ref<SkinShopInfo> choosenSkinInfo;       ///< Its item, if it is for sale.
    Timer appearTimer;

    COMPONENT(SkinsPopup, GUIPopup, skinCellTemplate, skinNameLabel, cell, scrollView, shopScrollViewOffset,
              cellsOffset, cellsInterval, inactiveScale, effectTransform, closePopupTime, pointerTemplate, pointerCell,
              pointerOffset, pointerInterval, descriptionCellTemplate, descriptionCell, descriptionScrollView,
              descriptionCellsOffset, chooseButton, selectedButton, buyButton, priceLabel)
};
