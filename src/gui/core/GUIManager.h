#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "gui/core/GUIPopup.h"
#include "gui/core/GUIScreen.h"

class Camera;
class GUIBusyCover;
class GUIPopupManager;
class GUIScreenManager;
class GUIStoryCover;
class GUISwitchScreen;
enum class StoryType;

/// The root of the interface, and the one door to its screens, popups, curtain, busy overlay and input lock.
class GUIManager final : public SingletonBehaviour<GUIManager> {
public:
    static void ShowScreen(GUIScreenType type, Callback<> callback = nullptr, bool disableSwitchAnimation = false,
                           Callback<GUIScreen&> onCreateScreenCallback = nullptr);
    static void HideActiveScreen();
    static GUIScreen* ActiveScreen();
    static GUIScreenType LastScreenType();
    static bool IsActiveScreenWithoutBanner();
    /// The type's template.
    template <class T>
    static T* GetScreenByType(GUIScreenType type) {
        return dynamic_cast<T*>(ScreenTemplate(type));
    }

    /// `onCreatePopupCallback` gets the new popup before it shows; `onFinished` runs when it has.
    static void ShowPopup(PopupType typePopup, bool shouldOverlay = false, GUIControl::Completion onFinished = nullptr,
                          Callback<GUIPopup&> onCreatePopupCallback = nullptr);
    static void ClearPopups();
    /// Overlays do not count.
    static GUIPopup* ActivePopup();
    /// The type's template.
    static GUIPopup* GetPopupByType(PopupType type);

    static void CloseAnimation(Callback<> callback = nullptr, bool immediately = false);
    static void OpenAnimation(Callback<> callback = nullptr, bool immediately = false);
    static void ShowLoadingScreen(Callback<> callback = nullptr);
    static void HideLoadingScreen(Callback<> callback = nullptr);
    static void PresentSlideShow(StoryType storyType, Callback<> callback);
    static void ShowWhiteSplash();

    // Touches are off while any sender holds the lock. One release undoes all of a sender's calls; so does its death.
    static void InputDisable(const Object* sender);
    static void InputEnable(const Object* sender);
    /// In real time.
    static void InputEnableAfterDelay(float delay, const Object* sender);
    void InputForceEnable();

    static float RetinaMultiplier();
    /// Logical units per screen pixel; fixed for the run.
    static float GuiScale() { return Instance()->GUIScale(); }
    static Camera& GUICamera();
    float GUIScale();
    GUIScreenManager& ScreenManager() const;

private:
    static GUIScreen* ScreenTemplate(GUIScreenType type);

    void Awake() override;
    void Update() override;
    void Input(const Object* sender, bool enable);
    void ApplyLock() const;

    Ref<GUIStoryCover> splashSlideshow;
    Ref<GUISwitchScreen> switchScreen;
    Ref<GUIBusyCover> loadingScreen;
    Ref<GUIScreenManager> screenManager;
    Ref<GUIPopupManager> popupManager;
    Ref<Camera> guiCamera;
    Ref<GUIControl> splashControl;

    std::optional<float> guiScale;
    std::vector<Ref<const Object>> disablesInput;

    COMPONENT(GUIManager, Component, splashSlideshow, switchScreen, loadingScreen, screenManager, popupManager,
              guiCamera, splashControl)
};
