#pragma once

#include "platform/core/QvSdkSettings.h"

/// Where the privacy server and the terms are, and how long the consent flow waits.
class QvPrivacySettings final : public QvSdkSettings<QvPrivacySettings> {
public:
    static constexpr std::string_view Section = "privacy";

    static bool IsDebugBuild();
    /// Empty while no host is set, which makes every request fail without touching the network.
    static std::string ServerUri();
    static std::string SecretKey();
    static std::string AppId() { return Configured("appID", Instance().appID); }
    static std::string TermsOfUseUri() { return Configured("termsOfUseUri", Instance().termsOfUseUri); }
    static float SecondsForSendDataOnServer() { return Instance().secondsForSendDataOnServer; }
    static std::string PublisherId() { return Configured("publisherID", Instance().publisherID); }
    static float MaxSecondsBeforeEeaLocationResponse() { return Instance().maxSecondsBeforeEeaLocationResponse; }
    static float AdditionalDelayBeforeFirstGDPRPopup() { return Instance().additionalDelayBeforeFirstGDPRPopup; }

    std::string appID;
    std::string developmentSecretKey;
    std::string productionSecretKey;
    std::string developmentHost;
    std::string productionHost;
    std::string termsOfUseUri;
    float secondsForSendDataOnServer = 10;  ///< Between attempts.
    std::string publisherID;
    float maxSecondsBeforeEeaLocationResponse = 2;
    float additionalDelayBeforeFirstGDPRPopup = -1;

    FIELDS(QvPrivacySettings, Object, appID, developmentSecretKey, productionSecretKey, developmentHost, productionHost,
           termsOfUseUri, secondsForSendDataOnServer, publisherID, maxSecondsBeforeEeaLocationResponse,
           additionalDelayBeforeFirstGDPRPopup, androidSettings)
};
