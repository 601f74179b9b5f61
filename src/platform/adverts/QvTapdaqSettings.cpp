/*
 * Defines the settings accessors that do more than return a field; the scheme lists are built as
 * copies, so callers can change them without touching the stored settings.
 */
#include "platform/adverts/QvTapdaqSettings.h"

#include "frame/app/CustomDebug.h"

REGISTER(QvTapdaqSettings)

const std::string& QvTapdaqSettings::PlacementTag() {
    if (Instance().placementTag.empty()) CustomDebug::LogError("Placement tag is empty!");
    return Instance().placementTag;
}

std::vector<std::string> QvTapdaqSettings::QueriesSchemes() {
    std::vector<std::string> schemes = Instance().queriesSchemes;
    std::ranges::copy(Instance().additionalQueriesSchemes, std::back_inserter(schemes));
    return schemes;
}

std::vector<std::string> QvTapdaqSettings::URLSchemes() {
    std::vector<std::string> schemes = Instance().additionalURLSchemes;
    // The prefix goes first: "x" with {"a", "b"} gives {"x", "a", "b"}, and an empty one adds no
    // entry.
    if (!Instance().schemePrefix.empty()) schemes.insert(schemes.begin(), Instance().schemePrefix);
    return schemes;
}
