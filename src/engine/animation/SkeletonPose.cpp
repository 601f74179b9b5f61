/*
 * Computes one posture in steps: Reset sets bones and slots to rest, Apply writes keyed values
 * over them, BlendFrom mixes in another pose, and Solve multiplies the bones into matrices. Only
 * Solve fills the matrices, so bones moved after it do not show until it runs again. Bones are
 * kept relative to rest, while slots hold their full values.
 */
#include "engine/animation/SkeletonPose.h"

#include <algorithm>
#include <cmath>

namespace {

float Wrapped(float time, float period) {
    return period > 0 ? std::fmod(time, period) : time;
}

Color AsColor(Vector4 value) {
    return {value.r, value.g, value.b, value.a};
}

Matrix InSpace(const glm::mat3& planar) {
    return {Vector4(planar[0], 0), Vector4(planar[1], 0), Vector4(0, 0, 1, 0), Vector4(Vector2(planar[2]), 0, 1)};
}

}  // namespace

SkeletonPose::SkeletonPose(const SkeletonData& skeleton) : data(&skeleton), matrices(skeleton.bones.size()) {
    Reset();
}

void SkeletonPose::Reset(float clock) {
    bones.assign(data->bones.size(), {});
    slots.clear();
    for (const auto& slot : data->slots) slots.push_back({slot.sprite, slot.color, slot.play, clock});
}

void SkeletonPose::Apply(const SkeletonData::Animation& animation, float time, bool loop) {
    // At 5 seconds into an animation of 2, a looping one stands at 1 and another holds its end at
    // 2. Timelines with a period of their own wrap once more within that.
    const float local = loop ? Wrapped(time, animation.duration) : std::min(time, animation.duration);
    for (const Timeline& timeline : animation.timelines) Apply(timeline, Wrapped(local, timeline.period));
}

void SkeletonPose::Apply(const Timeline& timeline, float time) {
    using enum Timeline::Property;
    const int target = timeline.target;
    switch (timeline.property) {
        case Move: bones[target].at = timeline.Sample(time); break;
        case Turn: bones[target].turn = timeline.Sample(time).x; break;
        case Scale: bones[target].scale = timeline.Sample(time); break;
        // Color sets alpha too, so an Alpha timeline of the same slot counts only if it comes
        // later in the list.
        case Color: slots[target].color = AsColor(timeline.Sample(time)); break;
        case Alpha: slots[target].color.a = Clamp01(timeline.Sample(time).x); break;
        case Sprite:
            if (const auto* key = timeline.KeyAt(time)) slots[target].sprite = static_cast<int>(key->value.x);
            break;
        case Play:
            // The nested animation counts from its key: keyed at 0.4, it is 0.6 seconds in at time
            // 1.
            if (const auto* key = timeline.KeyAt(time)) {
                slots[target].play = static_cast<int>(key->value.x);
                slots[target].playTime = time - key->time;
            }
            break;
    }
}

void SkeletonPose::BlendFrom(const SkeletonPose& other, float weight) {
    for (size_t i = 0; i < bones.size(); ++i) {
        bones[i].at = Lerp(bones[i].at, other.bones[i].at, weight);
        bones[i].scale = Lerp(bones[i].scale, other.bones[i].scale, weight);
        // The short way round: a bone that has just spun must not unwind.
        bones[i].turn += DeltaAngle(bones[i].turn, other.bones[i].turn) * weight;
    }
    // Sprites and nested animations are not mixed; this pose keeps its own.
    for (size_t i = 0; i < slots.size(); ++i) slots[i].color = Lerp(slots[i].color, other.slots[i].color, weight);
}

void SkeletonPose::Solve() {
    for (int i = 0; i < std::ssize(bones); ++i) {
        const glm::mat3 local = LocalPlacement(i).Matrix();
        // Parents come earlier in the list, so their matrices are already up to date here.
        const int parent = data->bones[i].parent;
        matrices[i] = parent < 0 ? local : matrices[parent] * local;
    }
}

Placement SkeletonPose::LocalPlacement(int bone) const {
    const Placement& rest = data->bones[bone].rest;
    const Placement& keyed = bones[bone];
    // Where the rest pose mirrors the bone, a keyed turn runs the other way: rest turn 10 and
    // keyed turn 30 give -20, the mirror image of the keyed movement.
    const bool mirrored = rest.scale.x * rest.scale.y < 0;
    return {rest.at + keyed.at, rest.turn + (mirrored ? -keyed.turn : keyed.turn), rest.scale * keyed.scale};
}

void SkeletonPose::ForEachPiece(const glm::mat3& base, Color tint,
                                const std::function<void(const Piece&)>& visit) const {
    for (const int index : data->drawOrder) {
        const SkeletonData::Slot& slot = data->slots[index];
        const SlotState& state = slots[index];
        const Color color = tint * state.color;
        if (color.a <= 0) continue;

        const glm::mat3 matrix = base * matrices[slot.bone] * slot.offset.Matrix();
        if (slot.nested) {
            const float time = state.playTime + slot.phase;
            // A nested skeleton is posed anew at each visit and keeps no state. Matrix and colour
            // go down as its base and tint, so it moves and fades with the slot, and the time
            // given to Reset runs on into skeletons nested deeper.
            SkeletonPose nested(*slot.nested);
            nested.Reset(time);
            if (const auto* animation = slot.nested->FindAnimation(data->nestedAnimations[state.play])) {
                nested.Apply(*animation, time, animation->loop);
            }
            nested.Solve();
            nested.ForEachPiece(matrix, color, visit);
        } else if (const Sprite* sprite = data->sprites[state.sprite]) {
            visit({*sprite, InSpace(matrix), color});
        }
    }
}
