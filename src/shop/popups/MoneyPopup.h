#pragma once

#include "flight/effects/EffectForAnimationEventInfo.h"
#include "gui/core/GUIPopup.h"

class GUILayoutCell;
class SkeletonAnimation;
class vx2dSprite;
class vx2dTextMesh;
enum class ShowVideoStatus;

/// Where an award comes from. None is the reward for time spent away.
enum class MoneyPopupType { None, Lose, Win };
ENUM(MoneyPopupType, None, Lose, Win)

/// The award that ends every play (MoneyFlying) or greets a returning player (MoneyOffline): the coins as they are, or
/// multiplied for a video. It pays once.
class MoneyPopup final : public GUIPopup {
public:
    /// Asks for the popup of that type, which will offer `reward`.
    static void Open(PopupType type, float reward, MoneyPopupType moneyPopupType);
    /// Before it shows.
    void Initialize(float reward, MoneyPopupType moneyPopupType);

    using GUIPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;
    /// Goes without paying: what it offers is no longer owed.
    void Withdraw();

private:
    void OnEnable() override;
    void OnApplicationQuit() override;
    bool EndsPlay() const { return typePopup == PopupType::MoneyFlying; }
    void AwardButton_OnClick();
    void XAwardButton_OnClick();
    void FinishVideo(ShowVideoStatus status);

    EffectForAnimationEventInfo moneyEffectInfo;
    Ref<SkeletonAnimation> animation;
    Ref<vx2dSprite> coinsXSprite;
    Ref<vx2dUIItem> awardButton;
    Ref<vx2dUIItem> xAwardButton;
    Ref<vx2dTextMesh> rewardLabel;
    Ref<vx2dTextMesh> xRewardLabel;
    Ref<GUILayoutCell> rewardLabelCell;
    Ref<GUILayoutCell> xRewardLabelCell;
    // What announces the video, and goes when there will be none.
    std::vector<Ref<SceneObject>> nonSubscriptionLayouter;
    std::vector<Ref<GUILayoutCell>> sucbscriptionCells;
    Ref<SceneObject> bearLoseHeartAnimation;
    Ref<vx2dTextMesh> hintLabel;
    std::string freeLossHint;  ///< In place of the hint while the tutorial's losses cost no heart.

    float cachedReward = 0;
    int multiplayerCoins = 2;
    bool isChosen = false;  ///< An award has been taken, or its video is running.

    COMPONENT(MoneyPopup, GUIPopup, moneyEffectInfo, animation, coinsXSprite, awardButton, xAwardButton, rewardLabel,
              xRewardLabel, rewardLabelCell, xRewardLabelCell, nonSubscriptionLayouter, sucbscriptionCells,
              bearLoseHeartAnimation, hintLabel, freeLossHint)
};
