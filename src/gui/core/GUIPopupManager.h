#pragma once

#include <deque>

#include "gui/core/GUIPopup.h"

/// Makes the popups. Normal ones queue and show one at a time; overlays open at once on top of whatever is there.
class GUIPopupManager final : public Component {
public:
    /// Gives the new overlay, or else the normal popup that is on screen afterwards. A request for the type that is
    /// active is dropped with its callbacks.
    GUIPopup* ShowPopup(PopupType typePopup, bool shouldOverlay, GUIControl::Completion onFinished,
                        Callback<GUIPopup&> onCreatePopupCallback);
    /// Hides all that is open. Waiting requests stay.
    void ClearPopups();

    /// The type's template.
    template <class T = GUIPopup>
    T* ReturnPopupWithId(PopupType typePopup) const {
        const auto found = popupByType.find(typePopup);
        return found == popupByType.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }
    GUIPopup* ActiveNonOverlayPopup() const { return activeNonOverlayPopup.Get(); }

private:
    struct GUIPopupInfo {
        Ref<GUIPopup> popupTemplate;
        GUIControl::Completion onFinishCallback;
        Callback<GUIPopup&> onCreatePopupCallback;
    };

    void Awake() override;
    GUIPopup& InstantiatePopup(const GUIPopupInfo& request);
    void ShowPopupsQueue();
    void FocusActivePopup(bool isFocused);
    void GUIPopup_OnHide(GUIPopup& popup);

    float localZPosition = -180;
    std::vector<Ref<GUIPopup>> popups;

    std::map<PopupType, Ref<GUIPopup>> popupByType;
    std::deque<GUIPopupInfo> showingPopupsQueue;
    std::vector<Ref<GUIPopup>> popupOverlayList;  ///< Oldest first.
    Ref<GUIPopup> activeNonOverlayPopup;
    bool isPopupShown = false;

    COMPONENT(GUIPopupManager, Component, localZPosition, popups)
};
