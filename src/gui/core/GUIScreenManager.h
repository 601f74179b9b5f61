#pragma once

#include "gui/core/GUIScreen.h"

/// Makes the full screens and switches between them behind the curtain. At most one is active; beside it stand the
/// screens that are always there. Reached through GUIManager.
class GUIScreenManager final : public Component {
public:
    /// After the active screen has been hidden and disposed of.
    static inline Event<GUIScreenType> OnActiveScreenHide;

    /// `callback` runs when the curtain is open again.
    void ShowScreen(GUIScreenType type, Callback<> callback, bool disableSwitchAnimation,
                    Callback<GUIScreen&> onCreateScreenCallback);
    void HideActiveScreen();

    GUIScreen* ActiveScreen() const { return activeScreen.Get(); }
    /// The last screen that began to hide.
    GUIScreenType LastScreenType() const { return lastScreenType; }
    bool IsActiveScreenWithoutBanner() const;
    const std::vector<Ref<GUIScreen>>& LoadedScreens() const { return loadedScreens; }
    GUIScreen* GetAlwaysExistsScreenByType(GUIScreenType type) const;
    /// The type's template.
    template <class T = GUIScreen>
    T* GetScreenByType(GUIScreenType type) const {
        const auto found = screenByType.find(type);
        return found == screenByType.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }

private:
    void Awake() override;
    void CreateLoaderScreen();
    GUIScreen& CreateScreen(const GUIScreen& screenTemplate);
    /// Wakes the type's preloaded copy, or makes a new one.
    GUIScreen* ShowScreen(GUIScreenType type);
    void HideActiveScreen(const Callback<>& callback, bool withoutCurtain);
    void DisposeOfActiveScreen(const Callback<>& callback);
    void ShowActiveScreen(GUIScreenType type, const Callback<>& callback, bool withoutCurtain,
                          const Callback<GUIScreen&>& onCreateScreenCallback);
    void Reveal(const Callback<>& callback, bool withoutCurtain);
    void GameManager_OnGameLoaded();

    std::vector<Ref<GUIScreen>> screens;
    std::vector<Ref<GUIScreen>> alwaysExistScreensTemplates;
    std::vector<GUIScreenType> screensWithoutSwitchAnimation;
    std::vector<GUIScreenType> screensWithoutBanner;
    std::vector<GUIScreenType> screensCreateWithLoad;  ///< Made once, and only deactivated when hidden.
    std::vector<GUIScreenType> screensWithoutInputDisable;
    Ref<GUIScreen> loaderScreenTemplate;

    std::vector<Ref<GUIScreen>> loadedScreens;
    std::vector<Ref<GUIScreen>> alwaysExistsScreens;
    std::map<GUIScreenType, Ref<GUIScreen>> loadScreens;
    std::map<GUIScreenType, Ref<GUIScreen>> screenByType;
    Ref<GUIScreen> activeScreen;
    GUIScreenType lastScreenType = GUIScreenType::None;

    COMPONENT(GUIScreenManager, Component, screens, alwaysExistScreensTemplates, screensWithoutSwitchAnimation,
              screensWithoutBanner, screensCreateWithLoad, screensWithoutInputDisable, loaderScreenTemplate)
};
