#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>

#include "engine/animation/SkeletonPose.h"

/// One animation playing, or waiting to, on a track. It may be kept after it has been replaced; it then moves nothing.
class TrackEntry final {
public:
    TrackEntry(std::shared_ptr<const SkeletonData::Animation> played, bool looping, int trackIndex)
        : animation(std::move(played)), loop(looping), track(trackIndex) {}

    const std::string& Name() const { return animation->name; }
    float Duration() const { return animation->duration; }
    bool IsLooping() const { return loop; }
    int Track() const { return track; }

    /// Seconds since its start, not wrapped when looping. Writing it scrubs: the next advance, also by 0, shows the
    /// new time and reports the events and the completion that were passed going forwards.
    float time = 0;

private:
    friend class AnimationTracks;

    /// The time at which the play under way ends.
    float EndOfPlay() const;

    std::shared_ptr<const SkeletonData::Animation> animation;
    bool loop;
    int track;
    float reported = -1;  ///< Everything up to this time has been reported.
};

/// The animations that play on a skeleton, layered on numbered tracks, each with a queue of those that follow.
/// It calls nobody: what happened is collected as notices, so that their listeners are free to change the tracks.
class AnimationTracks final {
public:
    static constexpr int TrackCount = 5;

    struct Notice {
        enum class Kind { Start, Event, Complete };

        Kind kind;
        std::shared_ptr<TrackEntry> entry;
        const AnimationEvent* event = nullptr;
    };

    explicit AnimationTracks(std::shared_ptr<const SkeletonData> skeleton);

    /// Replaces what plays and waits on the track. The animation must be one of the skeleton's.
    std::shared_ptr<TrackEntry> Set(int track, const SkeletonData::Animation& animation, bool loop);
    /// Starts when the one before it ends (a looping one: ends its current round), or at once on an empty track.
    std::shared_ptr<TrackEntry> Add(int track, const SkeletonData::Animation& animation, bool loop);
    std::shared_ptr<TrackEntry> Current(int track) const;
    void Clear(int track);

    /// Moves every track on, and the cross-fade.
    void Advance(float seconds);
    void AdvanceFade(float seconds);
    /// Poses the skeleton as the tracks now stand.
    void Apply();
    /// Shows the rest pose until the next `Apply`, and forgets the pose to fade from.
    void ShowRestPose();
    const SkeletonPose& Pose() const { return pose; }

    /// The oldest notice not yet taken.
    std::optional<Notice> TakeNotice();

private:
    using Queue = std::deque<std::shared_ptr<TrackEntry>>;

    void Start(const std::shared_ptr<TrackEntry>& entry, const TrackEntry* previous);
    void Report(const std::shared_ptr<TrackEntry>& entry, float until);
    void BeginFade(float duration);

    std::shared_ptr<const SkeletonData> data;
    std::array<Queue, TrackCount> tracks;  ///< The front of each plays.
    std::deque<Notice> notices;
    SkeletonPose pose;
    bool isPosed = false;  ///< An animation has been played, so there is something to fade from.

    // A cross-fade leaves from the pose last shown, so any number of changes in quick succession stay smooth.
    SkeletonPose fadeFrom;
    float fadeDuration = 0;
    float fadeLeft = 0;
};
