#pragma once

#include "frame/app/Timer.h"
#include "gui/core/GUIPopup.h"

class ShopItem;
class vx2dTextMesh;

/// Sells the double-coins item for as long as its offer runs.
class DoubleCoinsPopup final : public GUIPopup {
public:
    /// With the seconds that the offer has left.
    void Initialize(float time);

    using GUIPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    void OnEnable() override;
    void Update() override;
    /// The catalogue's copy: the template is in no shop and never gets a price.
    ShopItem* ItemOnSale() const;
    void SetPrice();
    void BuyButton_OnClick();

    Ref<vx2dUIItem> buyButton;
    Ref<SceneObject> priceRoot;
    Ref<SceneObject> loadingRoot;
    Ref<vx2dTextMesh> priceLabel;
    Ref<vx2dTextMesh> timerLabel;
    Ref<Transform> effectParentTransform;
    Ref<ShopItem> doubleCoinsShopItem;

    Timer popupTimer;

    COMPONENT(DoubleCoinsPopup, GUIPopup, buyButton, priceRoot, loadingRoot, priceLabel, timerLabel,
              effectParentTransform, doubleCoinsShopItem)
};
