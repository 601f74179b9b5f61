#pragma once

#include "frame/app/ScriptableSingleton.h"

/// The limits of the buffer that holds streamed audio clips.
class QvSoundsSettings final : public ScriptableSingleton<QvSoundsSettings> {
public:
    float maxBufferSize = 10;
    float clipsSizeToUnload = 5;
    float delayToUnloadClip = 0.5f;  ///< Seconds.

    FIELDS(QvSoundsSettings, Object, maxBufferSize, clipsSizeToUnload, delayToUnloadClip)
};
