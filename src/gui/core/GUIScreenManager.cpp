/*
 * Replaces one full screen with another through a chain of callbacks: close the curtain, hide and
 * dispose of the old screen, create or wake the new one, show it, then open the curtain. Each step
 * starts the next from its completion, so activeScreen changes in the middle of the chain and not
 * when ShowScreen returns. Templates are filed by type once the game has loaded, and types listed
 * in screensCreateWithLoad get one copy that is reused.
 */
#include "gui/core/GUIScreenManager.h"

#include "engine/core/Ranges.h"
#include "frame/app/CustomDebug.h"
#include "frame/app/GameManager.h"
#include "frame/app/Scheduler.h"
#include "gui/core/GUIManager.h"

REGISTER(GUIScreenManager)

namespace {

// The pause between disposing of a screen and opening the curtain when no other screen follows.
constexpr float ReopenDelay = 0.2f;

}  // namespace

void GUIScreenManager::ShowScreen(GUIScreenType type, Callback<> callback, bool disableSwitchAnimation,
                                  Callback<GUIScreen&> onCreateScreenCallback) {
    const bool withoutCurtain = disableSwitchAnimation || Contains(screensWithoutSwitchAnimation, type);
    // Runs once the old screen is gone, so its resources can be unloaded before the next screen is
    // made.
    const auto showNext = [=, this] {
        Resources::UnloadUnused();
        ShowActiveScreen(type, callback, withoutCurtain, onCreateScreenCallback);
    };
    HideActiveScreen(Bind(this, showNext), withoutCurtain);
}

// Closes the curtain first, so the screen hears CloseAnimationStart only when it is already
// covered. The overload then asks for the curtain again, and GUISwitchScreen answers at once when
// it is closed.
void GUIScreenManager::HideActiveScreen() {
    const Callback<> reopen = Bind(this, [this] {
        Resources::UnloadUnused();
        GUIManager::InputEnable(this);
        Scheduler::Instance()->CallMethodWithDelay(
            this, [] { GUIManager::OpenAnimation(); }, ReopenDelay);
    });
    GUIManager::CloseAnimation(Bind(this, [this, reopen] { HideActiveScreen(reopen, false); }));
}

bool GUIScreenManager::IsActiveScreenWithoutBanner() const {
    return activeScreen && Contains(screensWithoutBanner, activeScreen->ScreenType());
}

GUIScreen* GUIScreenManager::GetAlwaysExistsScreenByType(GUIScreenType type) const {
    const auto found = std::ranges::find(alwaysExistsScreens, type, &GUIScreen::ScreenType);
    return found == alwaysExistsScreens.end() ? nullptr : found->Get();
}

void GUIScreenManager::Awake() {
    GameManager::OnGameLoaded.Add(this, &GUIScreenManager::GameManager_OnGameLoaded);
    // Made before the game has loaded, so that every screen created later is placed behind it. It
    // never becomes activeScreen, so switching screens does not dispose of it.
    CreateLoaderScreen();
}

void GUIScreenManager::CreateLoaderScreen() {
    if (loaderScreenTemplate) CreateScreen(*loaderScreenTemplate).ShowImmediately();
}

GUIScreen& GUIScreenManager::CreateScreen(const GUIScreen& screenTemplate) {
    GUIScreen& screen = Instantiate(screenTemplate, &GetTransform());
    screen.GetTransform().SetLocalPosition({});
    // The newest goes to the back: the HUD stays over the screens that it offers a way out of, and the loader over all.
    screen.GetTransform().SetSiblingIndex(0);
    return screen;
}

GUIScreen* GUIScreenManager::ShowScreen(GUIScreenType type) {
    if (const auto preloaded = loadScreens.find(type); preloaded != loadScreens.end()) {
        if (preloaded->second) {
            preloaded->second->GetObject().SetActive(true);
        } else {
            CustomDebug::LogError("Can not find match screen in list!");
        }
        // Null if the preloaded copy is gone; ShowActiveScreen copes with that as it does with a
        // missing template.
        return preloaded->second.Get();
    }
    if (const GUIScreen* screenTemplate = GetScreenByType(type)) return &CreateScreen(*screenTemplate);
    CustomDebug::LogError("{} ref is null", EnumName(type));
    return nullptr;
}

void GUIScreenManager::HideActiveScreen(const Callback<>& callback, bool withoutCurtain) {
    if (activeScreen) {
        activeScreen->CloseAnimationStart();
        lastScreenType = activeScreen->ScreenType();
    }
    // With no active screen this still goes by the last one that was hidden, or by None at the
    // start.
    if (!Contains(screensWithoutInputDisable, lastScreenType)) GUIManager::InputDisable(this);

    if (withoutCurtain) {
        DisposeOfActiveScreen(callback);
    } else {
        GUIManager::CloseAnimation(Bind(this, [this, callback] { DisposeOfActiveScreen(callback); }));
    }
}

void GUIScreenManager::DisposeOfActiveScreen(const Callback<>& callback) {
    if (!activeScreen) {
        callback();
        return;
    }
    // Read now, because by the time OnActiveScreenHide is raised the screen may be destroyed and
    // activeScreen may be its successor.
    const GUIScreenType type = activeScreen->ScreenType();
    activeScreen->CloseAnimationEnd();
    activeScreen->Hide(Bind(this, [this, type, callback](GUIControl& screen) {
        if (Contains(screensCreateWithLoad, type)) {
            screen.GetObject().SetActive(false);
        } else {
            Destroy(screen.GetObject());
        }
        // Must come before the callback: in a switch the callback sets activeScreen to the next
        // screen, and clearing it afterwards would lose that one. Listeners of OnActiveScreenHide
        // may therefore already find the new screen active.
        activeScreen = nullptr;
        callback();
        OnActiveScreenHide(type);
    }));
}

void GUIScreenManager::ShowActiveScreen(GUIScreenType type, const Callback<>& callback, bool withoutCurtain,
                                        const Callback<GUIScreen&>& onCreateScreenCallback) {
    const Ref<GUIScreen> screen = ShowScreen(type);
    activeScreen = screen;
    if (!screen) {
        // Input and curtain are given back even without a screen, or the player would stay locked
        // out. The caller's callback is not run.
        Reveal(nullptr, withoutCurtain);
        return;
    }

    // Runs for a woken preloaded copy as well as for a new one, and before Show, so the screen is
    // set up when its animation starts.
    onCreateScreenCallback(*screen);
    const auto onOpen = [screen, callback] {
        // Checked again, since the curtain finishes later and the screen may be gone by then. The
        // caller is called back either way.
        if (screen) screen->OpenAnimationEnd();
        callback();
    };
    screen->Show(Bind(this, [=, this] {
        screen->OpenAnimationStart();
        Reveal(onOpen, withoutCurtain);
    }));
}

void GUIScreenManager::Reveal(const Callback<>& callback, bool withoutCurtain) {
    // Gives up the manager's own hold on input; the curtain keeps its own until it is fully open.
    GUIManager::InputEnable(this);
    withoutCurtain ? callback() : GUIManager::OpenAnimation(callback);
}

void GUIScreenManager::GameManager_OnGameLoaded() {
    for (const Ref<GUIScreen>& screenTemplate : alwaysExistScreensTemplates) {
        GUIScreen& screen = CreateScreen(*screenTemplate);
        screen.Show();
        alwaysExistsScreens.emplace_back(screen);
    }
    // The list is emptied as it is read, because screenByType takes over the templates. For two
    // templates of one type the first wins, and the second is neither filed nor preloaded.
    for (const Ref<GUIScreen>& screenTemplate : std::exchange(screens, {})) {
        const GUIScreenType type = screenTemplate->ScreenType();
        const bool isFirstOfItsType = screenByType.emplace(type, screenTemplate).second;
        if (!isFirstOfItsType || !Contains(screensCreateWithLoad, type)) continue;
        GUIScreen& screen = CreateScreen(*screenTemplate);
        screen.GetObject().SetActive(false);
        loadScreens[type] = loadedScreens.emplace_back(screen);
    }
}
