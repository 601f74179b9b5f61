#pragma once

#include "engine/scene/Scene.h"

class GUIControl;
class GUILayoutCell;
class GUILayouter;
class GUIPopup;
class MiniBankInfo;
class vx2dSprite;
class vx2dTextMesh;
class vx2dUIItem;

/// One row of the mini bank: a pack of coins at its ordinary price and, once revealed, at the members' price.
class MiniBankItem final : public Component {
public:
    /// `activePopup` closes after a purchase. Prices are read now and not again.
    void Initialize(GUIPopup& activePopup, MiniBankInfo& pack, MiniBankInfo* vipPack);
    /// Puts the members' button in place of the ordinary one: at once, or else with a flourish.
    void PlayVipAnimation(bool isShow);

    GUILayouter& RootLayouter() const { return *rootLayouter; }

private:
    void OnEnable() override;
    void UpdateBuyButtons();
    void UpdateLabels();
    void BuyPack(MiniBankInfo& pack);

    Ref<GUILayouter> rootLayouter;
    Ref<vx2dSprite> coinsSprite;
    Ref<vx2dTextMesh> valueLabel;
    Ref<GUILayoutCell> valueCell;
    Ref<vx2dTextMesh> freeValueLabel;
    Ref<SceneObject> mostPopularLabelObject;
    Ref<vx2dSprite> itemStatusSprite;

    Ref<vx2dUIItem> buyButton;
    Ref<vx2dTextMesh> labelBucks;
    Ref<SceneObject> buttonBucksLoading;

    Ref<GUIControl> buttonControl;  ///< The members' button.
    Ref<vx2dUIItem> vipBuyButton;
    Ref<vx2dTextMesh> vipOldPriceLabel;
    Ref<SceneObject> vipOldPriceLoading;
    Ref<vx2dTextMesh> vipSalePriceLabel;
    Ref<SceneObject> vipSalePriceLoading;
    Ref<Transform> sprite;  ///< Where it shines.

    Ref<GUIPopup> cachedPopup;
    Ref<MiniBankInfo> info;
    Ref<MiniBankInfo> infoVip;

    COMPONENT(MiniBankItem, Component, rootLayouter, coinsSprite, valueLabel, valueCell, freeValueLabel,
              mostPopularLabelObject, itemStatusSprite, buyButton, labelBucks, buttonBucksLoading, buttonControl,
              vipBuyButton, vipOldPriceLabel, vipOldPriceLoading, vipSalePriceLabel, vipSalePriceLoading, sprite)
};
