#pragma once

#include <string>

#include "engine/core/Event.h"

/// Opens web pages in the user's browser, without blocking. Callers wait for the game to regain focus, as it would on a
/// phone, so if no browser has taken it within a second, a loss and a gain of focus are reported all the same.
class LinkOpener final {
public:
    /// Both carry the address without its query, which may hold a token. It is empty for an address that was refused.
    static inline Event<const std::string&> OnOpen;
    static inline Event<const std::string&> OnNoBrowser;

    /// Only http and https addresses are opened.
    static void Open(const std::string& url);

    /// The program that gets the address as its one argument. None by default, so that tests open nothing.
    static void SetBrowser(std::string program);
    /// Called once a frame.
    static void Update(float realDeltaTime);
    /// A real loss of focus: the page has opened.
    static void NoteFocusLost();
};
