/*
 * Selects the development or the production values for the privacy server's host and secret key.
 * IsDebugBuild decides both, so a host goes with the key of its own kind.
 */
#include "platform/privacy/QvPrivacySettings.h"

#include "engine/host/Application.h"

REGISTER(QvPrivacySettings)

bool QvPrivacySettings::IsDebugBuild() {
    return Application::IsDevelopment();
}

std::string QvPrivacySettings::ServerUri() {
    const std::string host = IsDebugBuild() ? Configured("developmentHost", Instance().developmentHost)
                                            : Configured("productionHost", Instance().productionHost);
    // An empty host stays empty instead of becoming a scheme and path without one.
    return host.empty() ? host : fmt::format("https://{}/api", host);
}

std::string QvPrivacySettings::SecretKey() {
    return IsDebugBuild() ? Configured("developmentSecretKey", Instance().developmentSecretKey)
                          : Configured("productionSecretKey", Instance().productionSecretKey);
}
