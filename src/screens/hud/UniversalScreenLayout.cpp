// How the HUD arranges itself, and what its counters show.
#include "flight/characters/CharactersManager.h"
#include "flight/consumables/ConsumableObject.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "flight/obstacles/ObstacleFinish.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUILayouter.h"
#include "gui/core/GUIManager.h"
#include "gui/core/GUIScreenManager.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "gui/tween/Tweener.h"
#include "levels/match/StageLevelStateMachineState.h"
#include "meta/gifts/DailyGiftScreen.h"
#include "meta/statistics/StatisticsManager.h"
#include "screens/hud/MenuScreenElements.h"
#include "screens/hud/UniversalScreen.h"
#include "screens/story/GUISplashSlideshow.h"
#include "services/adverts/Advertising.h"
#include "services/adverts/AdvertisingManager.h"
#include "shop/skins/SkinsPopup.h"

namespace {

// The size of the banner's cell while an advert is shown. Without one the cell shrinks to 0 and
// the layout closes the gap.
constexpr float BannerHeight = 84;

// Always animated. Controls already at rest in the wanted state are skipped, so callers can repeat
// a request freely.
void SetVisible(std::initializer_list<Ref<GUIControl>> controls, bool isVisible) {
    for (const Ref<GUIControl>& control : controls)
        UniversalScreen::UpdateControlVisibility(*control, isVisible, false);
}

void SetActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(isActive);
}

}  // namespace

void UniversalScreen::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    // Put away before the base class shows the screen, so the way out of the tower cannot flash up
    // with it.
    SetTowerObjectsActive(false);
    GUIScreen::Show(std::move(onFinished), immediately, delay, callInvokes);
    ShowSwipeToLaunch();
    // The change events report only later changes, so the counters and the skin icon are filled in
    // here for the start. Calling SetCoinsCount directly also leaves out the coin effect.
    SetCoinsCount();
    SetHeartCount();
    SkinsPopup_OnChangeSkin(StatisticsManager::ChoosingSkinType);
}

void UniversalScreen::ApplyControlSettings(GUIControl& control, float duration, const Curve& curve) {
    // Replaces the timing of every tween on the control, for showing and hiding alike, so the
    // control's own settings are lost.
    for (const TweenData& entry : control.TweensData()) {
        entry.tween->duration = duration;
        entry.tween->animationCurve = curve;
        entry.tween->SwitchOnCurve();
    }
}

void UniversalScreen::UpdateControlVisibility(GUIControl& control, bool isNeedShow, bool isImmediately) {
    // One that is on its way is turned round, or a quick first touch would leave the menu's buttons up for the flight.
    if (isNeedShow && !control.IsShown()) control.Show(nullptr, isImmediately, true);
    // In the middle of a slide both IsShown and IsHidden are false, so a request either way takes
    // effect. At rest, asking for the present state does nothing.
    if (!isNeedShow && !control.IsHidden()) control.Hide(nullptr, isImmediately, true);
}

void UniversalScreen::ListenForLayout() {
    Listen(StageLevelStateMachineState::OnLevelStateEnter,
           &UniversalScreen::StageLevelStateMachineState_OnLevelStateEnter);
    Listen(GUIScreen::OnScreenShow, &UniversalScreen::GUIScreen_OnScreenShow);
    Listen(GUIScreenManager::OnActiveScreenHide, &UniversalScreen::GUIScreenManager_OnActiveScreenHide);
    Listen(GUIPopup::OnPopupHide, &UniversalScreen::GUIPopup_OnPopupHide);
    Listen(Advertising::OnBannerShow, &UniversalScreen::AdvertisingManager_OnBannerShow);
    Listen(DailyGiftScreen::OnRouletteOpen, &UniversalScreen::HideAllButtonsImmediately);
    // The button means pause during play, so it goes as soon as the finish is reached.
    Listen(ObstacleFinish::OnFinishLevel, [this] { settingsButtonControl->Hide(); });
    Listen(GUISplashSlideshow::OnSlideshowBegin, [this] { rootLayouter->SetActive(false); });
    Listen(GUISplashSlideshow::OnSlideshowFinished, [this] { rootLayouter->SetActive(true); });

    Listen(StatisticsManager::OnCoinsChanged, &UniversalScreen::StatisticsManager_OnCoinsChanged);
    Listen(ConsumableObject::OnChangeCount, &UniversalScreen::ConsumableObject_OnChangeCount);
    Listen(SkinsPopup::OnChangeSkin, &UniversalScreen::SkinsPopup_OnChangeSkin);
}

void UniversalScreen::StageLevelStateMachineState_OnLevelStateEnter(StageLevelStates state) {
    // Any new state ends tower mode, and only the Tower screen's appearance turns it on. That has
    // to come after the state change, or touches would go to the plain events while the tower is
    // up.
    isTowerMode = false;
    if (state == StageLevelStates::MainMenu) {
        EnterMainMenu();
        return;
    }

    menuScreenElements->Hide();
    // The play layout is set up once, on entering Aiming; the flight and the states after it keep
    // what they find, apart from the menu's extras, which are hidden each time.
    if (state != StageLevelStates::Aiming) return;
    settingButtonSprite->SetSprite(pauseSpriteName);
    SetVisible({coinsControl, ingameCoinsControl, settingsButtonControl}, true);
    HideMenuButtons();
}

void UniversalScreen::GUIScreen_OnScreenShow(GUIScreen& screen) {
    // Done for any screen, including those that the switch below otherwise ignores.
    menuScreenElements->Hide();
    switch (screen.ScreenType()) {
        case GUIScreenType::Result:
        // A break leads on to the shared steps for full screens below the switch; a return skips
        // them.
        case GUIScreenType::Roulette: settingsButtonControl->Hide(); break;
        case GUIScreenType::Gift:
        case GUIScreenType::Achievements: settingButtonSprite->SetSprite(backSpriteName); break;
        case GUIScreenType::Tower:
            // The tower returns early because it takes its swipes through this same touch field,
            // which the steps below would switch off.
            isTowerMode = true;
            SetActive(usualSceneObjects, false);
            return;
        default: return;
    }

    touchField->GetObject().SetActive(false);  // Its collider too, which would take the touches of the screen below.
    SetVisible({ingameCoinsControl}, true);
    HideMenuButtons();
    HideSwipeToLaunch();
}

void UniversalScreen::GUIScreenManager_OnActiveScreenHide(GUIScreenType type) {
    const bool wasOverTheMenu =
        type == GUIScreenType::Roulette || type == GUIScreenType::Gift || type == GUIScreenType::Achievements;
    // The gift screen may only be making way for the roulette that it has won.
    if (!wasOverTheMenu || DailyGiftScreen::isRouletteReward) return;

    // Undoes the steps taken when the screen appeared. The result screen is not on the list above;
    // after it the touch field comes back through EnterMainMenu.
    touchField->GetObject().SetActive(true);
    GUIManager::InputEnable(this);
    ShowSwipeToLaunch();
    menuScreenElements->Show();
    settingButtonSprite->SetSprite(settingSpriteName);
    ShowMenuButtons();
    // ShowMenuButtons leaves this counter alone, but opening the roulette hides it along with the
    // rest, so it has to be brought back here.
    SetVisible({coinsControl}, true);
}

void UniversalScreen::GUIPopup_OnPopupHide(GUIPopup& popup) {
    // The popup has set IsThrowTutorialShown by now, so this call adds the hand that the first one
    // left out.
    if (popup.TypePopup() == PopupType::AbilityTutorial) ShowSwipeToLaunch();
    // The way out of the tower appears once the stage's award has been taken.
    if (popup.TypePopup() == PopupType::MoneyFlying && MatchState() == StageLevelStates::TowerScreen)
        SetTowerObjectsActive(true);
}

void UniversalScreen::StatisticsManager_OnCoinsChanged() {
    ParticleSystemManager::Instance()->PlaySystemAt(ParticleSystemKeys::FX_COINS_INCREASED, coinsEffectTransform.Get(),
                                                    coinsEffectTransform->Position());
    SetCoinsCount();
}

void UniversalScreen::ConsumableObject_OnChangeCount(ConsumableObject& consumable) {
    if (consumable.GetConsumablesType() == ConsumablesType::Heart) SetHeartCount();
}

void UniversalScreen::SkinsPopup_OnChangeSkin(SkinType skinType) {
    // An unknown skin keeps the icon that is already there.
    if (const SkinInfo* skin = CharactersManager::Instance()->GetSkinInfo(skinType))
        penguinSkinIcon->SetSprite(skin->iconName);
}

void UniversalScreen::AdvertisingManager_OnBannerShow(bool isShown) {
    bannerCell->SetSizeValue(isShown ? BannerHeight : 0);
    // The size has to be set first, since the layout is worked out from it. A cell with no
    // layouter above it just keeps the new size.
    if (auto* layouter = bannerCell->GetObject().GetComponentInParent<GUILayouter>()) layouter->UpdateLayout();
}

void UniversalScreen::EnterMainMenu() {
    // Until the second tutorial is won there is nothing but the scene and the hint.
    const bool hasButtons = StatisticsManager::IsSecondTutorialPhaseComplete();
    ShowSwipeToLaunch();
    // Also clears the coin counter and the settings button, which may still be up from the last
    // flight. It is immediate, so nothing slides across the bare tutorial scene.
    if (!hasButtons) HideAllButtonsImmediately();
    touchField->GetObject().SetActive(true);
    AdvertisingManager::ShowBanner();
    settingButtonSprite->SetSprite(settingSpriteName);
    if (hasButtons) ShowMenuButtons();
    // Brings back what the tower screen switched off; this is the only place that does.
    SetActive(usualSceneObjects, true);
    menuScreenElements->Show();
}

void UniversalScreen::ShowMenuButtons() {
    SetVisible({ingameCoinsControl}, false);
    SetVisible({settingsButtonControl, achievementButtonControl, penguinSkinButtonControl, heartsButtonControl}, true);
    // A later milestone than the one EnterMainMenu asks about, so the other buttons can be up
    // while this one is still held back.
    if (StatisticsManager::IsTutorialComplete()) {
        SetVisible({dailyQuestButtonControl}, true);
    } else {
        dailyQuestButtonControl->HideImmediately();
    }
}

void UniversalScreen::HideMenuButtons() {
    // The settings button is left out on purpose of its double use: it stays up as pause or back
    // when the menu's own buttons go.
    SetVisible({achievementButtonControl, dailyQuestButtonControl, penguinSkinButtonControl, heartsButtonControl},
               false);
}

void UniversalScreen::HideAllButtonsImmediately() {
    // Hides without asking for the present state, so a control caught in mid-slide vanishes too.
    for (const Ref<GUIControl>& control :
         {settingsButtonControl, ingameCoinsControl, achievementButtonControl, penguinSkinButtonControl,
          heartsButtonControl, dailyQuestButtonControl, coinsControl}) {
        control->HideImmediately();
    }
}

void UniversalScreen::SetTowerObjectsActive(bool isActive) {
    // On only after the coin popup closes in the tower; off again when the player leaves by the
    // menu button or the HUD is shown anew.
    SetActive(towerSceneObjects, isActive);
}

void UniversalScreen::SetCoinsCount() {
    coinsLabel->SetText(fmt::format("{}", StatisticsManager::Coins()));
}

void UniversalScreen::SetHeartCount() {
    // Reads the count afresh, so it can be called without a change event: three hearts give "x3",
    // and a missing heart object "x0".
    heartLabel->SetText(fmt::format("x{}", HeartCount()));
}
