#pragma once

#include "platform/core/QvBridge.h"

/// The phone's share sheet, and links into other applications.
class QvSharingManager final : QvBridge<QvSharingManager> {
public:
    static inline Event<int> OnShareComplete;
    static inline Event<int> OnShareDismiss;
    static inline Event<bool> OnSeriveOpened;

    static void Initialize();
    static void ShareAll(const std::string& text, const std::string& link);
    static void ShareAll(const std::string& text, const std::string& link, const JavaBytes& image);

    static bool AvaliableService(std::string_view scheme);
    /// Whether the link was one that can be opened.
    static bool OpenService(const std::string& scheme);
    static void OpenInstagramLink(const std::string& link);

    // This platform's share sheet can be neither aimed nor closed by the game.
    static void ShareService(std::string_view /*activity*/, std::string_view /*text*/, std::string_view /*link*/) {}
    static void DismissSharingViewController() {}

private:
    static void Share(const JavaArguments& content);
    static void ShareServiceComplete(const std::string& /*activity*/) { OnShareComplete(0); }
    static void ShareServiceDismiss(const std::string& /*activity*/) { OnShareDismiss(0); }
};
