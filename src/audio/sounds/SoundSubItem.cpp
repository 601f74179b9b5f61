/*
 * Picks the clip type, with a clip in memory taking precedence, and draws the variations for one
 * playback.
 */
#include "audio/sounds/SoundSubItem.h"

#include "audio/sounds/SoundUtility.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

SoundClipType SoundSubItem::SubItemType() const {
    if (clip) return SoundClipType::Clip;
    return clipref.IsStreamingAsset() ? SoundClipType::StreamingClip : SoundClipType::Unknown;
}

float SoundSubItem::GetPitch() const {
    const float pitch = SoundUtility::TransformPitch(PitchShift);
    // Multiplying ratios adds semitones: a shift of 12 with a draw of -12 gives 2 * 0.5 = 1.
    return RandomPitch == 0 ? pitch : pitch * SoundUtility::TransformPitch(Random::Range(-RandomPitch, RandomPitch));
}

float SoundSubItem::GetVolume() const {
    return RandomVolume == 0 ? Volume : Clamp01(Volume + Random::Range(-RandomVolume, RandomVolume));
}

float SoundSubItem::GetDelay() const {
    return RandomDelay > 0 ? Delay + Random::Range(0.0f, RandomDelay) : Delay;
}
