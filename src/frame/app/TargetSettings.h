#pragma once

#include "frame/app/ScriptableSingleton.h"

/// Which edition of the game this build is, and what it is called.
class TargetSettings final : public ScriptableSingleton<TargetSettings> {
public:
    enum class TargetType { F2P = 1, AdFree = 2 };
    NESTED_ENUM(TargetType, F2P, AdFree)

    static bool IsAdFree() { return Instance().applicationType == TargetType::AdFree; }
    static const std::string& TargetApplicationIdentifier() { return Instance().applicationIdentifier; }
    static const std::string& TargetApplicationName() { return Instance().applicationName; }
    static const std::string& TargetApplicationCompany() { return Instance().applicationCompany; }
    static const std::string& TargetEngineProjectID() { return Instance().engineProjectID; }
    static const std::string& VersionName() { return Instance().versionName; }

private:
    TargetType applicationType = TargetType::F2P;
    std::string applicationIdentifier;
    std::string applicationName;
    std::string applicationCompany;
    std::string engineProjectID;
    std::string versionName = "1.0";

    FIELDS(TargetSettings, Object, applicationType, applicationIdentifier, applicationName, applicationCompany,
           engineProjectID, versionName)
};
