#pragma once

#include "engine/host/LinkOpener.h"

/// Shows a web page. This platform has no view of its own for that, so the page opens in the browser.
struct QvApplicationWebViewController final {
    static void ShowUrlInApplication(const std::string& url, std::string_view /*title*/) { LinkOpener::Open(url); }
};
