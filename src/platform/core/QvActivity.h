#pragma once

#include <span>

#include "platform/core/QvBridge.h"

enum class ButtonIndex { Positive, Negative, Neutral };

struct QvAndroidButtonOnPopup {
    std::string label;
    Callback<> clickCallback;
    ButtonIndex index = ButtonIndex::Positive;
};

/// The phone's activity: its toasts, its own popups, and whether it is visible.
class QvActivity final : QvBridge<QvActivity> {
public:
    /// An event whose first listener asks the Java side to report.
    class VisibilityEvent final {
    public:
        void Add(void (*listener)(bool isVisible));
        void Remove(void (*listener)(bool isVisible)) { callbackChangeVisibleState.Remove(listener); }

    private:
        Event<bool> callbackChangeVisibleState;
    };

    static inline VisibilityEvent OnChangeVisibleState;

    static void SetDebugEnable(bool value);
    static void ShowToast(const std::string& text);
    /// Of two buttons with one index, the later counts.
    static void ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                          const std::vector<QvAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton);
    static bool IsNeedUpdate();
};
