/*
 * Keeps the values that start the cross promotion, along with its URL scheme lists. The accessors
 * read the shared Instance(). The app ID and client key also pass through Configured, so code that
 * reads those two fields directly misses that step.
 */
#pragma once

#include "platform/core/QvSdkSettings.h"

/// The keys and the placement of the cross promotion, and what a phone build needs for it.
class QvTapdaqSettings final : public QvSdkSettings<QvTapdaqSettings> {
public:
    static constexpr std::string_view Section = "tapdaq";
    static constexpr std::string_view DEPENDENCIES_GRADLE_ELEMENTS = "compile 'com.google.code.gson:gson:2.8.2'";

    static std::string AppID() { return Configured("appID", Instance().appID); }
    static std::string ClientKey() { return Configured("key", Instance().key); }
    /// An empty one is reported.
    static const std::string& PlacementTag();
    static bool IsPortrait() { return Instance().isPortrait; }
    static bool EnableTestMode() { return Instance().enableTestMode; }
    // Gives queriesSchemes followed by additionalQueriesSchemes; duplicates are kept.
    static std::vector<std::string> QueriesSchemes();
    static std::vector<std::string> URLSchemes();

    std::string appID;
    std::string key;
    std::string schemePrefix;
    std::string placementTag;
    bool isPortrait = false;
    bool enableTestMode = false;
    std::vector<std::string> additionalURLSchemes;
    std::vector<std::string> additionalQueriesSchemes;
    std::vector<std::string> queriesSchemes;
    std::string deepLinkName;

    // androidSettings is not declared here but comes from the base class. A new field has to be
    // added to this list as well as above.
    FIELDS(QvTapdaqSettings, Object, appID, key, schemePrefix, placementTag, isPortrait, enableTestMode,
           additionalURLSchemes, additionalQueriesSchemes, queriesSchemes, deepLinkName, androidSettings)
};
