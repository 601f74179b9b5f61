#pragma once

#include "frame/data/Stored.h"
#include "gui/core/GUIPopup.h"
#include "shop/items/MiniBankInfo.h"

class GUILayoutCell;
class GUILayouter;
class MiniBankItem;
class vx2dTextMesh;

/// Sells packs of coins, and the end of adverts, for real money. It opens from the coin counter, and wherever the
/// player is short of coins.
class MiniBankPopup final : public GUIPopup {
public:
    static inline Event<bool> OnShow;

    /// Whether the members' prices have had their one grand entrance.
    static inline const Stored<bool> IsVipActive{"minibankpopup_vip_open", StoredRule::Flag()};

    using GUIPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void CreateRow(GUILayoutCell& cell, MiniBankItemType size);
    void ShowVipPrices();
    Routine RevealVipPrices();
    void UpdateNoAdsButton(bool isBought);
    void NoAdsButton_OnClick();

    Ref<MiniBankItem> miniBankItemTemplate;
    std::vector<Ref<GUILayoutCell>> itemCells;
    std::vector<MiniBankItemType> itemOrder;  ///< The pack in each cell.
    Ref<GUILayouter> rootLayout;
    Ref<vx2dUIItem> noAdsButton;
    Ref<vx2dTextMesh> noAdsLabel;
    Ref<SceneObject> buttonNoAdsLoading;

    std::vector<Ref<MiniBankItem>> miniBankItems;

    COMPONENT(MiniBankPopup, GUIPopup, miniBankItemTemplate, itemCells, itemOrder, rootLayout, noAdsButton, noAdsLabel,
              buttonNoAdsLoading)
};
