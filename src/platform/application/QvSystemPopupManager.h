#pragma once

#include <map>
#include <string>

#include "engine/core/Callback.h"

/// The system's alert boxes. This platform has no native half for them, so none is ever shown: use
/// QvActivity::ShowPopup. A button's callback would cross to the native side as a name and come back by it.
class QvSystemPopupManager final {
public:
    static void ShowPopupWithoutButtons(std::string_view /*title*/, std::string_view /*message*/) {}
    static void HidePopupWithoutButtons() {}
    static void ShowPopUp(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*buttonTitle*/,
                          const Callback<>& /*callback*/) {}
    static void ShowPopUpWithTwoButtons(std::string_view /*title*/, std::string_view /*message*/,
                                        std::string_view /*firstButtonTitle*/, std::string_view /*secondButtonTitle*/,
                                        const Callback<>& /*firstButtonCallback*/,
                                        const Callback<>& /*secondButtonCallback*/, bool /*isVerticalLayout*/) {}

    /// The localised text, or the value itself if it is no key.
    static std::string CheckText(const std::string& value);
    /// The name under which the callback now waits; empty for none.
    static std::string CheckCallback(Callback<> callback);
    /// Runs the callback of that name and forgets it.
    static void PopUpManagerCallback(const std::string& callbackName);

private:
    static inline std::map<std::string, Callback<>> sendersCallback;
};
