/*
 * Cuts the application's identifier at its second dot, for the header's helpers to build on.
 */
#include "frame/app/BundlePrefix.h"

#include "engine/host/Application.h"

BundlePrefix::Parts BundlePrefix::Split(std::string_view bundleId) {
    const std::size_t first = bundleId.find('.');
    if (first == 0 || first == bundleId.npos) return {};
    const std::size_t second = bundleId.find('.', first + 1);
    if (second == bundleId.npos) return {};
    // "org.company.app" has dots at 3 and 11, which gives "org.company" and "app"; further dots
    // stay in the app part.
    return {std::string(bundleId.substr(0, second)), std::string(bundleId.substr(second + 1))};
}

std::string BundlePrefix::BundleID() {
    return std::string(Application::Identifier());
}
