/*
 * Carries the activity's functions to the Java side by method name, with callbacks wrapped in
 * proxies. Visibility travels the other way: the first listener hands Java a proxy for the event,
 * which then calls the listeners.
 */
#include "platform/core/QvActivity.h"

#include "frame/app/CustomDebug.h"

namespace {

constexpr std::string_view METHOD_SET_DEBUG_ENABLE = "QvActivitySetDebugEnable";
constexpr std::string_view METHOD_SHOW_TOAST = "QvActivityShowToast";
constexpr std::string_view METHOD_SHOW_POPUP = "QvActivityShowPopup";
constexpr std::string_view METHOD_IS_NEED_TO_UPDATE = "QvActivityIsNeedToUpdate";
constexpr std::string_view METHOD_SET_CALLBACK_CHANGE_VISIBLE_STATE = "QvActivitySetCallbackChangeVisibleState";

}  // namespace

void QvActivity::VisibilityEvent::Add(void (*listener)(bool)) {
    // Must be tested before the listener is added, or the event would never look empty and Java
    // would not be asked.
    if (!callbackChangeVisibleState.HasListeners()) {
        Call(METHOD_SET_CALLBACK_CHANGE_VISIBLE_STATE, {Proxy(callbackChangeVisibleState)});
    }
    callbackChangeVisibleState.Add(listener);
}

void QvActivity::SetDebugEnable(bool value) {
    Call(METHOD_SET_DEBUG_ENABLE, {value});
}

void QvActivity::ShowToast(const std::string& text) {
    Call(METHOD_SHOW_TOAST, {text});
}

void QvActivity::ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                           const std::vector<QvAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton) {
    CustomDebug::Log("ShowPopup {}: {}", title, message);

    constexpr std::size_t SlotCount = 3;
    // Slots without a button keep their default values, so Java gets the same eight arguments for
    // any number of buttons.
    JavaStrings labels(SlotCount);
    JavaArguments proxies(SlotCount);
    for (const QvAndroidButtonOnPopup& button : buttons) {
        const auto slot = static_cast<std::size_t>(button.index);
        // A negative index turns into a huge unsigned number, so this one test covers both ends.
        if (slot >= SlotCount) continue;
        labels[slot] = button.label;
        // A button without a callback still gets a proxy, which ignores the click.
        proxies[slot] = Proxy(button.clickCallback);
    }
    Call(METHOD_SHOW_POPUP,
         {title, message, isCancelable, labels, proxies[0], proxies[1], proxies[2], isBoldAcceptButton});
}

bool QvActivity::IsNeedUpdate() {
    return Call<bool>(METHOD_IS_NEED_TO_UPDATE);
}
