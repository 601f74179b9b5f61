/*
 * Plays animations on a set of tracks and turns the resulting pose into sprites, bounds and bone
 * placements. Animate drives Advance, which moves the tracks, applies them to the pose, tells
 * OnPosed and then hands queued notices to listeners. The tracks are made on first use by
 * Tracks(), so the const methods, which cannot make them, treat their absence as nothing to show.
 * PixelsToLocal joins the skeleton's pixels to the object's units wherever a pose is read.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

REGISTER(SkeletonAnimation)

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
    skeleton = std::move(data);
    // Pose makes the tracks anew through Tracks(), which starts the configured animation again.
    tracks.reset();
    if (skeleton) Pose();
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name, bool isLooping) {
    auto entry = Tracks().Set(track, AnimationNamed(name), isLooping);
    RaiseNotices();
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view name, bool isLooping) {
    auto entry = Tracks().Add(track, AnimationNamed(name), isLooping);
    RaiseNotices();
    return entry;
}

void SkeletonAnimation::ClearTracks() {
    for (int track = 0; track < AnimationTracks::TrackCount; ++track) ClearTrack(track);
}

void SkeletonAnimation::ShowRestPose() {
    Tracks().ShowRestPose();
    OnPosed();
}

void SkeletonAnimation::Advance(float seconds) {
    if (!skeleton) return;
    Tracks().Advance(seconds);
    Pose();
    // Listeners see the pose of their moment, and what they start is still shown in this frame.
    if (RaiseNotices() && skeleton) Pose();
}

Placement SkeletonAnimation::BonePlacement(int bone) {
    const glm::mat3 matrix = PixelsToLocal() * Tracks().Pose().BoneMatrix(bone);
    // The y axis gives the angle, so that what stands upright on a mirrored bone stays upright.
    const Vector2 up = matrix[1];
    // A negative determinant means mirroring, which is put into the width alone. Dividing by
    // `scale` takes the pixel size out again: at 0.01, an unscaled bone has axes 0.01 long and
    // comes out as (1, 1).
    const float width = glm::length(Vector2(matrix[0])) * Sign(glm::determinant(matrix));
    return {matrix[2], std::atan2(-up.x, up.y) * RadToDeg, Vector2(width, glm::length(up)) / scale};
}

Bounds SkeletonAnimation::LocalBounds() const {
    Bounds bounds;
    if (!tracks) return bounds;
    // The default colour stands in for `color`, so that fading the component does not change its
    // bounds.
    tracks->Pose().ForEachPiece(PixelsToLocal(), Color(), [&](const SkeletonPose::Piece& piece) {
        const Rect& area = piece.sprite.area;
        // All four corners count, because a turned sprite can reach furthest with any of them.
        for (const float x : {area.Min().x, area.Max().x}) {
            for (const float y : {area.Min().y, area.Max().y}) bounds.Encapsulate(piece.matrix * Vector4(x, y, 0, 1));
        }
    });
    return bounds;
}

void SkeletonAnimation::Draw(DrawList& list) const {
    if (!tracks) return;
    const Matrix& toWorld = GetTransform().LocalToWorld();
    tracks->Pose().ForEachPiece(PixelsToLocal(), color, [&](const SkeletonPose::Piece& piece) {
        list.AddSprite(piece.sprite, toWorld * piece.matrix, piece.color);
    });
}

void SkeletonAnimation::OnLoaded() {
    Renderer::OnLoaded();
    // Called only for its exception, so that a wrong name shows up at loading; Tracks() would pass
    // over it silently.
    if (skeleton && !animation.empty()) AnimationNamed(animation);
}

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    if (skeleton) Pose();
}

void SkeletonAnimation::Animate() {
    const float seconds = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    if (advancesItself) {
        Advance(seconds);
    } else if (tracks) {
        // Whoever scrubs the tracks advances by 0, and a cross-fade would hang for ever.
        tracks->AdvanceFade(seconds);
    }
}

AnimationTracks& SkeletonAnimation::Tracks() {
    if (tracks) return *tracks;
    if (!skeleton) throw std::runtime_error(fmt::format("{} has no skeleton", GetObject().Name()));
    tracks.emplace(skeleton);
    if (const auto* configured = skeleton->FindAnimation(animation)) tracks->Set(0, *configured, loop);
    return *tracks;
}

const SkeletonData::Animation& SkeletonAnimation::AnimationNamed(std::string_view name) const {
    const auto* found = skeleton ? skeleton->FindAnimation(name) : nullptr;
    if (found) return *found;
    throw std::runtime_error(fmt::format("{} has no animation '{}'", skeleton ? skeleton->name : "nothing", name));
}

glm::mat3 SkeletonAnimation::PixelsToLocal() const {
    // Mirrored at scale 0.01, the pixel (100, 50) lands at (-1, 0.5).
    return Placement{.scale = {mirrored ? -scale : scale, scale}}.Matrix();
}

void SkeletonAnimation::Pose() {
    Tracks().Apply();
    OnPosed();
}

bool SkeletonAnimation::RaiseNotices() {
    // What a listener causes is raised after the listener returns, by the loop that called it.
    if (std::exchange(isRaising, true)) return false;
    bool hasRaised = false;
    // Each round looks at `tracks` afresh, since a listener may have called SetData or destroyed
    // the component.
    while (const auto notice = tracks && !IsDestroyed() ? tracks->TakeNotice() : std::nullopt) {
        using enum AnimationTracks::Notice::Kind;
        switch (notice->kind) {
            case Start: OnStart(*notice->entry); break;
            case Event: OnEvent(*notice->entry, *notice->event); break;
            case Complete: OnComplete(*notice->entry); break;
        }
        hasRaised = true;
    }
    isRaising = false;
    return hasRaised;
}
