#include "platform/core/QvActivity.h"

#include "frame/app/CustomDebug.h"

void QvActivity::VisibilityEvent::Add(void (*listener)(bool)) {
    if (!callbackChangeVisibleState.HasListeners()) {
        Call("QvActivitySetCallbackChangeVisibleState", {Proxy(callbackChangeVisibleState)});
    }
    callbackChangeVisibleState.Add(listener);
}

void QvActivity::SetDebugEnable(bool value) {
    Call("QvActivitySetDebugEnable", {value});
}

void QvActivity::ShowToast(const std::string& text) {
    Call("QvActivityShowToast", {text});
}

void QvActivity::ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                           const std::vector<QvAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton) {
    CustomDebug::Log("ShowPopup {}: {}", title, message);

    constexpr std::size_t SlotCount = 3;
    JavaStrings labels(SlotCount);
    JavaArguments proxies(SlotCount);
    for (const QvAndroidButtonOnPopup& button : buttons) {
        const auto slot = static_cast<std::size_t>(button.index);
        if (slot >= SlotCount) continue;
        labels[slot] = button.label;
        proxies[slot] = Proxy(button.clickCallback);
    }
    Call("QvActivityShowPopup",
         {title, message, isCancelable, labels, proxies[0], proxies[1], proxies[2], isBoldAcceptButton});
}

bool QvActivity::IsNeedUpdate() {
    return Call<bool>("QvActivityIsNeedToUpdate");
}
