/*
 * Plays queued animations on layered tracks and combines them into one pose. Advance moves the
 * clocks, promotes waiting entries and records notices; Apply then builds the pose from the times
 * reached and reports nothing. A change of animation or a cleared track copies the current pose,
 * and Apply blends from that copy while fade time is left.
 */
#include "engine/animation/AnimationTracks.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Counts from what was last reported, since `time` may already have moved past the end. A loop of
// 2 seconds reported up to 3 ends at 4; reported up to exactly 4, it ends at 6.
float TrackEntry::EndOfPlay() const {
    if (!loop || Duration() <= 0) return Duration();
    return (std::floor(std::max(reported, 0.0f) / Duration()) + 1) * Duration();
}

AnimationTracks::AnimationTracks(std::shared_ptr<const SkeletonData> skeleton)
    : data(std::move(skeleton)), pose(*data), fadeFrom(*data) {
    pose.Solve();
}

std::shared_ptr<TrackEntry> AnimationTracks::Set(int track, const SkeletonData::Animation& animation, bool loop) {
    const auto previous = Current(track);
    // The pointer leads to the animation but shares ownership of the whole skeleton data, so an
    // entry kept by a caller stays valid after the tracks are gone.
    const auto entry =
        std::make_shared<TrackEntry>(std::shared_ptr<const SkeletonData::Animation>(data, &animation), loop, track);
    tracks[track] = {entry};
    Start(entry, previous.get());
    return entry;
}

std::shared_ptr<TrackEntry> AnimationTracks::Add(int track, const SkeletonData::Animation& animation, bool loop) {
    if (!Current(track)) return Set(track, animation, loop);
    return tracks[track].emplace_back(
        std::make_shared<TrackEntry>(std::shared_ptr<const SkeletonData::Animation>(data, &animation), loop, track));
}

std::shared_ptr<TrackEntry> AnimationTracks::Current(int track) const {
    return tracks.at(track).empty() ? nullptr : tracks[track].front();
}

void AnimationTracks::Clear(int track) {
    if (Current(track)) BeginFade(data->mix);
    tracks[track].clear();
}

void AnimationTracks::Advance(float seconds) {
    AdvanceFade(seconds);
    for (Queue& queue : tracks) {
        if (queue.empty()) continue;
        queue.front()->time += seconds;
        while (queue.size() > 1 && queue.front()->time >= queue.front()->EndOfPlay()) {
            const auto ended = queue.front();
            // Read before Report, which moves `reported` to this time; a looping entry would then
            // give the end of its next round.
            const float end = ended->EndOfPlay();
            Report(ended, end);
            queue.pop_front();
            // The next entry inherits the overshoot: an end at 1 passed at 1.3 starts it at 0.3.
            // The cap of one step matters when the old entry had long run past its end before
            // anything was queued.
            queue.front()->time = std::min(ended->time - end, seconds);
            Start(queue.front(), ended.get());
        }
        Report(queue.front(), queue.front()->time);
    }
}

void AnimationTracks::AdvanceFade(float seconds) {
    fadeLeft = std::max(fadeLeft - seconds, 0.0f);
}

void AnimationTracks::Apply() {
    pose.Reset(tracks[0].empty() ? 0 : tracks[0].front()->time);
    for (const Queue& queue : tracks) {
        if (queue.empty()) continue;
        const TrackEntry& entry = *queue.front();
        pose.Apply(*entry.animation, entry.time, entry.loop);
        // An entry that has been set but not yet advanced does not count as shown.
        isPosed |= entry.reported >= 0;
    }
    // The old pose's share falls from 1 towards 0. The test also keeps a fade of zero length from
    // dividing by zero.
    if (fadeLeft > 0) pose.BlendFrom(fadeFrom, fadeLeft / fadeDuration);
    pose.Solve();
}

void AnimationTracks::ShowRestPose() {
    pose.Reset();
    pose.Solve();
    isPosed = false;
    fadeLeft = 0;
}

std::optional<AnimationTracks::Notice> AnimationTracks::TakeNotice() {
    if (notices.empty()) return std::nullopt;
    Notice notice = std::move(notices.front());
    notices.pop_front();
    return notice;
}

void AnimationTracks::Start(const std::shared_ptr<TrackEntry>& entry, const TrackEntry* previous) {
    if (!previous || previous->animation != entry->animation) BeginFade(entry->animation->mix.value_or(data->mix));
    notices.push_back({Notice::Kind::Start, entry});
}

// Reports what lies after `since` and up to `until`, so nothing is told twice, and an event at 0
// is caught because `reported` starts at -1. For a loop of 2 seconds with an event at 0.5, going
// from 1.5 to 4.6 gives completion at 2, event at 2.5, completion at 4 and event at 4.5. Scrubbing
// back reports nothing, but lets the same events be reported again.
void AnimationTracks::Report(const std::shared_ptr<TrackEntry>& entry, float until) {
    const float since = std::exchange(entry->reported, until);
    const float duration = entry->Duration();
    const bool repeats = entry->loop && duration > 0;
    const auto passed = [&](float time) { return since < time && time <= until; };

    // One round early, since the division may round the other way than the products below.
    const int first = repeats ? std::max(static_cast<int>(since / duration) - 1, 0) : 0;
    for (int round = first; static_cast<float>(round) * duration <= until; ++round) {
        for (const AnimationEvent& event : entry->animation->events) {
            if (passed(static_cast<float>(round) * duration + event.time)) {
                notices.push_back({Notice::Kind::Event, entry, &event});
            }
        }
        if (passed(static_cast<float>(round + 1) * duration)) notices.push_back({Notice::Kind::Complete, entry});
        if (!repeats) break;
    }
}

void AnimationTracks::BeginFade(float duration) {
    if (!isPosed) return;
    fadeFrom = pose;
    fadeLeft = fadeDuration = duration;
}
