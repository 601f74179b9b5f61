#pragma once

#include "engine/scene/Scene.h"

class GUIControl;
class GUILayouter;
class ParticleSystemHandler;
class SkeletonAnimation;
class vx2dBaseSprite;
class vx2dTextMesh;
class vx2dUIItem;
struct vx2dUITouch;
enum class ConsumablesType;
enum class MenuProposalType;

/// What the HUD has only in the main menu: the two boosters that can be armed for the next flight, the hint that points
/// at them, and the tab with the offer of the moment.
class MenuScreenElements final : public Component {
public:
    enum class UpgradeTutorialType { None, UseBooster, BuyUpgrade };

    static inline Event<const vx2dUITouch&> OnTapToStartClick;
    static inline Event<> OnTutorialBoosterStart;
    /// Once for each hint, at the first tap on a booster.
    static inline Event<> OnTutorialBoosterFinish;

    /// Also sets off the menu's queue of popups.
    void Show();
    void Hide();

    static bool isChestActive();
    static bool isDaillyActive() { return true; }
    static bool isDiamondActive();
    UpgradeTutorialType CurrentUpgradeTutorialState() const { return currentUpgradeTutorialState; }
    void SetCurrentUpgradeTutorialState(UpgradeTutorialType value) { currentUpgradeTutorialState = value; }

    static void ProposalButtonTab_OnClick();
    Routine CheckCoinsRewardEndOfFrame();

private:
    /// One booster's button.
    struct Booster {
        ConsumablesType type{};
        std::string buyEvent;  ///< Reported when it is bought with coins.
        Ref<vx2dUIItem> button;
        Ref<vx2dBaseSprite> sprite;
        std::string spriteName;
        std::string spriteDisabledName;
        Ref<SceneObject> free;  ///< Its look while there is one in stock.
        Ref<vx2dTextMesh> freeLabel;
        Ref<SceneObject> notFree;
        Ref<vx2dTextMesh> label;
        Ref<vx2dBaseSprite> coinSprite;
        Ref<Transform> effectTransform;

        bool isActivated = false;  ///< Chosen for the next flight.
        Ref<ParticleSystemHandler> effect;

        RECORD(Booster, type, buyEvent, button, sprite, spriteName, spriteDisabledName, free, freeLabel, notFree, label,
               coinSprite, effectTransform)
    };

    void OnEnable() override;
    void LateUpdate() override;

    // Boosters.
    void ConsumableButton_OnClick(Booster& booster);
    void Choose(Booster& booster);
    void ConsumableButtonActivate(Booster& booster);
    void ConsumablesButtonDeactivate();
    void SetChosen(Booster& booster, bool isChosen);
    void ShowStockAndPrice(Booster& booster);
    void EnableButtons();
    void ShowUseBoosterTutorial();
    void PointFingerAt(const Booster& booster);
    void RemoveTutorial();
    Booster& BoosterFor(ConsumablesType type);

    // The offer's tab.
    void SetProposal(MenuProposalType type);
    void SetChestLook(const std::string& backName, const std::string& animationName);
    void UpdateProposalTab(bool isActive);
    void ProposalButton_OnClick();

    void CustomGUI_OnDebugGUI();

    Ref<SceneObject> upgradeTutorialFade;
    Ref<SceneObject> boosterTutorialBlocker;
    Ref<SceneObject> tapToStartAnimationObject;  ///< Optional.
    Ref<SkeletonAnimation> upgradeTutorialFingerAnimation;
    Ref<SceneObject> consumablesLayouter;
    Ref<GUIControl> menuElementsControl;
    Ref<GUILayouter> rootLayouter;

    Booster magnet;
    Booster shield;
    std::string coinSpriteName;
    std::string coinSpriteDisabledName;
    Color disabledConsumableColor;
    Color enabledConsumableColor;

    Ref<vx2dUIItem> proposalButton;
    Ref<vx2dTextMesh> proposalLabel;
    Ref<vx2dBaseSprite> backSprite;
    std::string spriteChest;
    std::string spriteDiamond;
    std::string spriteDaily;
    Ref<SkeletonAnimation> chestAnimation;
    std::string chestJump;
    std::string chestNone;
    std::string dailyGift;
    Ref<SceneObject> freeChestLayout;
    Ref<SceneObject> diamondLayout;
    Ref<Transform> effectVipTransform;

    Ref<ParticleSystemHandler> particleDiamondMembership;
    UpgradeTutorialType currentUpgradeTutorialState = UpgradeTutorialType::None;
    bool isTutorialActive = false;

    COMPONENT(MenuScreenElements, Component, upgradeTutorialFade, boosterTutorialBlocker, tapToStartAnimationObject,
              upgradeTutorialFingerAnimation, consumablesLayouter, menuElementsControl, rootLayouter, magnet, shield,
              coinSpriteName, coinSpriteDisabledName, disabledConsumableColor, enabledConsumableColor, proposalButton,
              proposalLabel, backSprite, spriteChest, spriteDiamond, spriteDaily, chestAnimation, chestJump, chestNone,
              dailyGift, freeChestLayout, diamondLayout, effectVipTransform)
};
