#pragma once

#include <functional>
#include <vector>

#include "engine/animation/SkeletonData.h"

/// One posture of a skeleton: where its bones are and what its slots show. Build it with `Reset`, `Apply` and
/// `BlendFrom`, then `Solve` it before reading bones or pieces.
class SkeletonPose final {
public:
    /// One sprite to draw.
    struct Piece {
        const Sprite& sprite;
        Matrix matrix;  ///< From the sprite's pixels around its pivot.
        Color color;
    };

    /// Starts at rest. The data must outlive the pose.
    explicit SkeletonPose(const SkeletonData& skeleton);

    /// Goes back to rest. `clock` is the time of nested animations that no key has started.
    void Reset(float clock = 0);
    /// Overwrites the properties that the animation keys with their values `time` seconds after its start.
    void Apply(const SkeletonData::Animation& animation, float time, bool loop);
    /// Moves bones and colours towards another pose of the same skeleton; weight 1 is all the way.
    void BlendFrom(const SkeletonPose& other, float weight);
    void Solve();

    /// From the bone's space to the skeleton's, in pixels.
    const glm::mat3& BoneMatrix(int bone) const { return matrices[bone]; }
    /// The bone's placement within its parent.
    Placement LocalPlacement(int bone) const;
    /// Visits what is visible, back to front.
    void ForEachPiece(const glm::mat3& base, Color tint, const std::function<void(const Piece&)>& visit) const;

private:
    struct SlotState {
        int sprite;
        Color color;
        int play;
        float playTime;
    };

    void Apply(const Timeline& timeline, float time);

    const SkeletonData* data;
    std::vector<Placement> bones;  ///< Relative to rest.
    std::vector<SlotState> slots;
    std::vector<glm::mat3> matrices;
};
