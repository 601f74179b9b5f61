#pragma once

/// What all popups that sell something, or trade it for a video, do alike.
#include "shop/Transaction.h"

class GUIPopup;
class SceneObject;
class ShopPriceCoins;
class Transform;
class vx2dTextMesh;
enum class ShowVideoStatus;

namespace Selling {

/// Once, at the parent's origin and in its scale.
void PlayEffect(std::string_view name, Transform& parent);

/// The store's price for the item. Empty while it is not known, and for no item.
std::string PriceText(const ShopItem* item);
/// The same in a label, or else the spinner in its place.
void ShowPrice(const ShopItem* item, vx2dTextMesh& label, SceneObject& spinner);

/// Buys for real money. Tells the player when there is no internet, and calls back only once the item is theirs.
void BuyFromStore(ShopItem* item, Callback<const Transaction&> onSuccess);
/// The same, behind the busy overlay.
void BuyWhileBusy(ShopItem* item, Callback<const Transaction&> onSuccess);

/// Plays a rewarded video, and tells the player why when there is none.
void ShowVideo(Callback<ShowVideoStatus> onFinished);
/// The same with the popup's input locked. The callback runs even if the popup has gone meanwhile.
void ShowVideo(const GUIPopup& popup, Callback<ShowVideoStatus> onFinished);

/// Members see no adverts, so where others watch a video they pay coins. Shows the face of a button that applies.
void OfferForVideoOrCoins(SceneObject& videoFace, SceneObject& coinsFace, vx2dTextMesh& priceLabel,
                          const ShopPriceCoins* price);

}  // namespace Selling
