/*
 * Holds the icon file name for local notifications, with a static shortcut to read it from the
 * singleton.
 */
#pragma once

#include "frame/app/ScriptableSingleton.h"

/// How local notifications look.
class QvNotificationSettings final : public ScriptableSingleton<QvNotificationSettings> {
public:
    static const std::string& IconFileName() { return Instance().iconFileName; }

    std::string iconFileName;

    FIELDS(QvNotificationSettings, Object, iconFileName)
};
