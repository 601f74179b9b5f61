#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Timeline.h"
#include "engine/core/Color.h"

struct Sprite;

/// A position, an angle in degrees and a scale in the plane.
struct Placement {
    glm::mat3 Matrix() const;

    Vector2 at{0};
    float turn = 0;
    Vector2 scale{1};
};

/// A named moment of an animation.
struct AnimationEvent {
    std::string name;
    float time = 0;
    int value = 0;
};

/// What a file of data/skeletons/ holds: bones, the slots that hang sprites on them, and animations. It is shared by
/// every actor that uses it and never changes. docs/content/skeletons.md describes the format.
struct SkeletonData {
    static constexpr std::string_view Folder = "skeletons";

    struct Bone {
        std::string name;
        int parent = -1;  ///< Always an earlier bone; only the root has none.
        Placement rest;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        Placement offset;
        int sprite = 0;  ///< Index into `sprites`.
        Color color;
        std::shared_ptr<const SkeletonData> nested;  ///< Shown in place of a sprite.
        int play = 0;                                ///< Index into `nestedAnimations`.
        float phase = 0;                             ///< Seconds that the nested animation runs ahead.
    };

    struct Animation {
        std::string name;
        float duration = 0;
        bool loop = false;
        std::optional<float> mix;  ///< The cross-fade into it, where that differs from the skeleton's.
        std::vector<Timeline> timelines;
        std::vector<AnimationEvent> events;  ///< In order of time.
    };

    static std::shared_ptr<SkeletonData> Open(const std::string& path);

    /// These give null or nothing for an unknown name.
    const Animation* FindAnimation(std::string_view animationName) const;
    std::optional<int> FindBone(std::string_view boneName) const;
    std::optional<int> FindSlot(std::string_view slotName) const;

    bool HasEvent(std::string_view eventName) const;

    std::string name;
    float mix = 0.1f;
    std::vector<Bone> bones{{"root", -1, {}}};
    std::vector<Slot> slots;
    std::vector<int> drawOrder;  ///< Indices of the slots, back to front.
    std::vector<Animation> animations;
    /// What slots and keys refer to by index. The first of each stands for none.
    std::vector<const Sprite*> sprites{nullptr};
    std::vector<std::string> nestedAnimations{""};
};
