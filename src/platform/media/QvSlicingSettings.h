#pragma once

#include "frame/app/ScriptableSingleton.h"

/// Which streamed textures a phone build takes for which screens. The running game does not read it.
class QvSlicingSettings final : public ScriptableSingleton<QvSlicingSettings> {
public:
    static constexpr std::string_view ProjectTexturesFolder = "StreamingAssets/Textures";
    static constexpr std::string_view IosBuildTexturesFolder = "Data/Raw/Textures";

    std::vector<std::string> universalTextures;
    std::vector<std::string> nonretinaOnlyTextures;
    std::vector<std::string> retinaOnlyTextures;
    std::vector<std::string> platformTextures;

    FIELDS(QvSlicingSettings, Object, universalTextures, nonretinaOnlyTextures, retinaOnlyTextures, platformTextures)
};
