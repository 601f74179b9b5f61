#pragma once

#include "frame/app/SingletonBehaviour.h"

/// The developers' overlay. Under --development a right click shows and hides it.
class CustomGUI final : public SingletonBehaviour<CustomGUI> {
public:
    /// Raised in every frame in which the overlay shows; listeners draw with DebugGui. Asking for it brings the overlay
    /// into being: `Listen(CustomGUI::OnDebugGUI(), &Hud::CustomGUI_OnDebugGUI)`.
    static Event<>& OnDebugGUI();
    static bool NeedShowDebugGUI();

private:
    void Update() override;
    void OnGUI() override;

    static inline Event<> onDebugGUI;
    static inline bool needShowDebugGUI = false;

    COMPONENT(CustomGUI, Component)
};
