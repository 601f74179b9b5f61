#pragma once

#include "frame/app/ScriptableSingleton.h"

/// The size for which SizeHelper's factors are 1. The orientation watcher swaps the two sides.
class SizeHelperSettings final : public ScriptableSingleton<SizeHelperSettings> {
public:
    int baseHeight = 1136;
    int baseWidth = 640;

    FIELDS(SizeHelperSettings, Object, baseHeight, baseWidth)
};
