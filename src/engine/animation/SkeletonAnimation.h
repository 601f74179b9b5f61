#pragma once

#include "engine/animation/AnimationTracks.h"
#include "engine/render/Renderer.h"

/// Draws a skeleton and plays its animations on five tracks, of which the higher override the lower.
///
/// Its events belong to the component, so listeners outlast a change of data, and they may set animations. It can be
/// used before it wakes and while it is inactive, when it only stands still.
class SkeletonAnimation final : public Renderer {
public:
    /// Inside SetAnimation, or when a queued animation's turn comes.
    Event<const TrackEntry&> OnStart;
    Event<const TrackEntry&, const AnimationEvent&> OnEvent;
    /// At an animation's end; for a looping one, at the end of every round.
    Event<const TrackEntry&> OnComplete;
    /// After the bones have moved.
    Event<> OnPosed;

    const std::shared_ptr<const SkeletonData>& Data() const { return skeleton; }
    /// Starts afresh, also with the same data: the tracks are emptied, and the configured animation begins.
    void SetData(std::shared_ptr<const SkeletonData> data);
    /// What the template says to play on track 0 from the start; may be empty.
    const std::string& ConfiguredAnimation() const { return animation; }

    /// Replaces what plays and waits on the track. Throws for an animation that the skeleton does not have.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool isLooping);
    /// Starts when the one before it ends (a looping one: ends its round), or at once on an empty track.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool isLooping);
    /// Null for an empty track.
    std::shared_ptr<TrackEntry> Current(int track) { return Tracks().Current(track); }
    void ClearTrack(int track) { Tracks().Clear(track); }
    void ClearTracks();
    /// Shows the rest pose until the next advance; what follows does not fade in.
    void ShowRestPose();

    /// Switched off, only Advance moves the tracks.
    void SetAdvancesItself(bool value) { advancesItself = value; }
    /// Moves the tracks on, poses the skeleton and raises what has happened. By 0, it applies written track times.
    void Advance(float seconds);

    /// A bone of Data() in this object's own space, as last posed.
    Placement BonePlacement(int bone);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool IsMirrored() const { return mirrored; }
    /// Swaps left and right.
    void SetMirrored(bool value) { mirrored = value; }

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) const override;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void Animate() override;

    AnimationTracks& Tracks();
    const SkeletonData::Animation& AnimationNamed(std::string_view name) const;
    /// From the skeleton's pixels to this object's space.
    glm::mat3 PixelsToLocal() const;
    void Pose();
    /// Tells whether there were any.
    bool RaiseNotices();

    std::shared_ptr<const SkeletonData> skeleton;
    std::string animation;
    bool loop = false;
    float scale = 0.01f;  ///< Units for each pixel.
    Color color;
    bool mirrored = false;
    bool advancesItself = true;
    bool ignoreTimeScale = false;

    std::optional<AnimationTracks> tracks;  ///< Made on first use.
    bool isRaising = false;

    COMPONENT(SkeletonAnimation, Renderer, skeleton, animation, loop, scale, color, mirrored, advancesItself,
              ignoreTimeScale)
};
