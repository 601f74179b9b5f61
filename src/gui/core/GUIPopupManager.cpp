/*
 * Turns popup requests into live copies of the templates that Awake files by type. An overlay is
 * shown at once, while a normal request joins a queue that isPopupShown holds back as long as a
 * popup is up. The static OnPopupHide event brings control back here, where the copy is destroyed,
 * the queue may move on and the focus is handed over.
 */
#include "gui/core/GUIPopupManager.h"

#include "frame/app/CustomDebug.h"

REGISTER(GUIPopupManager)

GUIPopup* GUIPopupManager::ShowPopup(PopupType typePopup, bool shouldOverlay, GUIControl::Completion onFinished,
                                     Callback<GUIPopup&> onCreatePopupCallback) {
    GUIPopupInfo request{ReturnPopupWithId(typePopup), std::move(onFinished), std::move(onCreatePopupCallback)};
    if (!request.popupTemplate) {
        CustomDebug::LogError("There is no template for the popup {}", EnumName(typePopup));
        return nullptr;
    }

    if (shouldOverlay) {
        FocusActivePopup(false);
        GUIPopup& overlay = InstantiatePopup(request);
        overlay.SetFocused(true);
        popupOverlayList.emplace_back(overlay);
        overlay.Show(request.onFinishCallback);
        return &overlay;
    }

    if (!activeNonOverlayPopup || activeNonOverlayPopup->TypePopup() != typePopup) {
        FocusActivePopup(false);
        showingPopupsQueue.push_back(std::move(request));
        ShowPopupsQueue();
        // The request may only have been queued; then the popup already on screen gets its focus
        // back.
        FocusActivePopup(true);
    }
    return activeNonOverlayPopup.Get();
}

void GUIPopupManager::ClearPopups() {
    while (!popupOverlayList.empty()) {
        // A copy of the reference, because Hide may lead to GUIPopup_OnHide, which erases the list
        // entry. The erase below ends the loop even while the overlay is still animating.
        const Ref<GUIPopup> overlay = popupOverlayList.back();
        overlay->Hide();
        std::erase(popupOverlayList, overlay);
    }
    if (activeNonOverlayPopup) activeNonOverlayPopup->Hide();
}

void GUIPopupManager::Awake() {
    GUIPopup::OnPopupHide.Add(this, &GUIPopupManager::GUIPopup_OnHide);
    // If two templates share a type, the first one stays, as emplace does not overwrite.
    for (const Ref<GUIPopup>& popup : popups) popupByType.emplace(popup->TypePopup(), popup);
}

GUIPopup& GUIPopupManager::InstantiatePopup(const GUIPopupInfo& request) {
    GUIPopup& popup = Instantiate(*request.popupTemplate, &GetTransform());
    popup.GetTransform().SetLocalPosition({0, 0, localZPosition});
    popup.GetTransform().SetLocalScale(Vector3(1));
    request.onCreatePopupCallback(popup);
    return popup;
}

void GUIPopupManager::ShowPopupsQueue() {
    if (showingPopupsQueue.empty()) {
        activeNonOverlayPopup = nullptr;
        return;
    }
    // Tests and takes the slot in one step, before the creation callback runs, so a normal popup
    // requested from that callback waits in the queue.
    if (std::exchange(isPopupShown, true)) return;

    const GUIPopupInfo request = std::move(showingPopupsQueue.front());
    showingPopupsQueue.pop_front();
    activeNonOverlayPopup = InstantiatePopup(request);
    // Behind any overlays that are open.
    activeNonOverlayPopup->GetTransform().SetSiblingIndex(0);
    activeNonOverlayPopup->Show(request.onFinishCallback);
}

void GUIPopupManager::FocusActivePopup(bool isFocused) {
    if (activeNonOverlayPopup) activeNonOverlayPopup->SetFocused(isFocused);
}

void GUIPopupManager::GUIPopup_OnHide(GUIPopup& popup) {
    if (activeNonOverlayPopup == &popup) activeNonOverlayPopup = nullptr;
    popup.SetFocused(false);
    const bool wasOverlay = std::erase(popupOverlayList, &popup) > 0;
    Destroy(popup.GetObject());

    // Worked out after the hidden popup has left both places, or it would block its own successor.
    // With A active, B queued and no overlays, this turns false and ShowPopupsQueue brings up B.
    isPopupShown = activeNonOverlayPopup || !popupOverlayList.empty();
    if (!wasOverlay) ShowPopupsQueue();

    if (popupOverlayList.empty()) {
        FocusActivePopup(true);
    } else {
        popupOverlayList.back()->SetFocused(true);
    }
}
