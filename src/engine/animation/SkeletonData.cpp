/*
 * Makes matrices from placements, opens skeleton files and finds their parts by name with a linear
 * search that gives the first match.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/animation/Reading.h"
#include "engine/animation/SkeletonReader.h"
#include "engine/scene/Resources.h"

glm::mat3 Placement::Matrix() const {
    const float cosine = std::cos(turn * DegToRad);
    const float sine = std::sin(turn * DegToRad);
    // The columns are the x axis, the y axis and the position, so a point is scaled, then turned,
    // then moved. With turn 90, scale (2, 1) and position (5, 0), the point (1, 0) goes to (5, 2).
    return {Vector3(cosine, sine, 0) * scale.x, Vector3(-sine, cosine, 0) * scale.y, Vector3(at, 1)};
}

std::shared_ptr<SkeletonData> SkeletonData::Open(const std::string& path) {
    const std::optional<Node> file = Resources::ReadNode(path);
    return file ? std::make_shared<SkeletonData>(ReadSkeleton(path, *file)) : nullptr;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    const auto index = IndexOfNamed(animations, animationName);
    // Points into `animations`, so it holds only while that list stays unchanged.
    return index ? &animations[*index] : nullptr;
}

std::optional<int> SkeletonData::FindBone(std::string_view boneName) const {
    return IndexOfNamed(bones, boneName);
}

std::optional<int> SkeletonData::FindSlot(std::string_view slotName) const {
    return IndexOfNamed(slots, slotName);
}

bool SkeletonData::HasEvent(std::string_view eventName) const {
    return std::ranges::any_of(
        animations, [&](const Animation& animation) { return IndexOfNamed(animation.events, eventName).has_value(); });
}
