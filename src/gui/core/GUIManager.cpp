/*
 * Static calls go through the single instance to the manager or overlay that does the work. Beyond
 * that, this class keeps the input lock and the interface scale. The lock is a list of senders:
 * InputDisable adds one, InputEnable removes it, Update drops the dead ones, and ApplyLock passes
 * the result to vx2dUIManager. The scale is computed on first use and then kept.
 */
#include "gui/core/GUIManager.h"

#include "engine/core/Text.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "frame/app/CustomDebug.h"
#include "gui/core/GUICovers.h"
#include "gui/core/GUIPopupManager.h"
#include "gui/core/GUIScreenManager.h"
#include "gui/core/GUISwitchScreen.h"
#include "gui/core/ScreenDimensions.h"
#include "gui/toolkit/vx2dSystem.h"
#include "gui/toolkit/vx2dUIManager.h"

REGISTER(GUIManager)

namespace {

Routine ReleaseInputAfter(float delay, Ref<const Object> sender) {
    co_await RealSeconds(delay);
    GUIManager::InputEnable(sender.Get());
}

}  // namespace

void GUIManager::ShowScreen(GUIScreenType type, Callback<> callback, bool disableSwitchAnimation,
                            Callback<GUIScreen&> onCreateScreenCallback) {
    Resources::UnloadUnused();
    Instance()->screenManager->ShowScreen(type, std::move(callback), disableSwitchAnimation,
                                          std::move(onCreateScreenCallback));
}

void GUIManager::HideActiveScreen() {
    Instance()->screenManager->HideActiveScreen();
}

GUIScreen* GUIManager::ActiveScreen() {
    return Instance()->screenManager->ActiveScreen();
}

GUIScreenType GUIManager::LastScreenType() {
    return Instance()->screenManager->LastScreenType();
}

bool GUIManager::IsActiveScreenWithoutBanner() {
    return Instance()->screenManager->IsActiveScreenWithoutBanner();
}

void GUIManager::ShowPopup(PopupType typePopup, bool shouldOverlay, GUIControl::Completion onFinished,
                           Callback<GUIPopup&> onCreatePopupCallback) {
    Instance()->popupManager->ShowPopup(typePopup, shouldOverlay, std::move(onFinished),
                                        std::move(onCreatePopupCallback));
}

void GUIManager::ClearPopups() {
    Instance()->popupManager->ClearPopups();
}

GUIPopup* GUIManager::ActivePopup() {
    return Instance()->popupManager->ActiveNonOverlayPopup();
}

GUIPopup* GUIManager::GetPopupByType(PopupType type) {
    return Instance()->popupManager->ReturnPopupWithId(type);
}

void GUIManager::CloseAnimation(Callback<> callback, bool immediately) {
    Instance()->switchScreen->Close(std::move(callback), immediately);
}

void GUIManager::OpenAnimation(Callback<> callback, bool immediately) {
    Instance()->switchScreen->Open(std::move(callback), immediately);
}

void GUIManager::ShowLoadingScreen(Callback<> callback) {
    Instance()->loadingScreen->Show(std::move(callback));
}

void GUIManager::HideLoadingScreen(Callback<> callback) {
    Instance()->loadingScreen->Hide(std::move(callback));
}

void GUIManager::PresentSlideShow(StoryType storyType, Callback<> callback) {
    Instance()->splashSlideshow->Present(storyType, std::move(callback));
}

void GUIManager::ShowWhiteSplash() {
    // The splash only plays its show; the completion then switches the object off, with no Hide.
    Instance()->splashControl->Show([](GUIControl& splash) { splash.GetObject().SetActive(false); });
}

void GUIManager::InputDisable(const Object* sender) {
    Instance()->Input(sender, false);
}

void GUIManager::InputEnable(const Object* sender) {
    Instance()->Input(sender, true);
}

void GUIManager::InputEnableAfterDelay(float delay, const Object* sender) {
    // The routine belongs to the manager, so it does not depend on the sender staying active. It
    // releases whatever lock the sender holds by then, even one taken after this call.
    Instance()->StartRoutine(ReleaseInputAfter(delay, sender));
}

void GUIManager::InputForceEnable() {
    // A holder dropped here may still call InputEnable later: there is nothing to erase, and
    // touches stay on if nobody else has locked them.
    disablesInput.clear();
    ApplyLock();
}

float GUIManager::RetinaMultiplier() {
    static const float retinaMultiplier = vx2dSystem::IsRetina() ? 2 : 1;
    return retinaMultiplier;
}

Camera& GUIManager::GUICamera() {
    return *Instance()->guiCamera;
}

float GUIManager::GUIScale() {
    if (!guiScale) {
        const float byHeight = static_cast<float>(ScreenDimensions::Height()) / static_cast<float>(Screen::Height);
        const float byWidth = static_cast<float>(ScreenDimensions::Width()) / static_cast<float>(Screen::Width);
        CustomDebug::Log("MyTag guiScaleHeight from GUIScale() = {}", ToText(byHeight));
        CustomDebug::Log("MyTag guiScaleWidth from GUIScale() = {}", ToText(byWidth));
        // If both ratios are at least 1 the larger wins, otherwise the smaller: 1.5 and 2 give 2,
        // while 0.8 and 1.2 give 0.8.
        guiScale = byHeight >= 1 && byWidth >= 1 ? std::max(byHeight, byWidth) : std::min(byHeight, byWidth);
        CustomDebug::Log("MyTag GUIScale from GUIScale() = {}", ToText(*guiScale));
    }
    return *guiScale;
}

GUIScreenManager& GUIManager::ScreenManager() const {
    return *screenManager;
}

GUIScreen* GUIManager::ScreenTemplate(GUIScreenType type) {
    return Instance()->screenManager->GetScreenByType(type);
}

void GUIManager::Awake() {
    SingletonBehaviour::Awake();
    // The root gets the inverse, so a GUIScale of 2 scales it by 0.5.
    GetTransform().SetLocalScale(Vector3(1 / GUIScale()));
    splashControl->GetObject().SetActive(false);
    // Children wake first, and the loader screen may need this root; so the screen manager's object starts inactive.
    screenManager->GetObject().SetActive(true);
}

void GUIManager::Update() {
    // A sender that dies without releasing would otherwise hold the lock for good. The lock is
    // reapplied only when this empties the list, because any holder left keeps touches off.
    const auto released = std::erase_if(disablesInput, [](const auto& sender) { return !IsLive(sender); });
    if (released > 0 && disablesInput.empty()) ApplyLock();
}

void GUIManager::Input(const Object* sender, bool enable) {
    // A null sender is ignored for both locking and releasing.
    if (!sender) return;
    // Erasing before adding keeps one entry per sender. With A and B holding the lock, A's release
    // changes nothing for the user; B's then empties the list and turns touches on.
    std::erase(disablesInput, sender);
    if (!enable) disablesInput.emplace_back(sender);
    if (!enable || disablesInput.empty()) ApplyLock();
}

void GUIManager::ApplyLock() const {
    // Both switches are derived from the list on every call, in opposite senses, so they agree
    // after each one.
    const bool isLocked = !disablesInput.empty();
    vx2dUIManager::Instance()->SetLockedForTransition(isLocked);
    vx2dUIManager::Instance()->SetInputEnabled(!isLocked);
}
