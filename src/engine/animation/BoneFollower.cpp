/*
 * Copies a bone's placement to the object's own transform. Loading checks the bone's name;
 * enabling subscribes to OnPosed and also follows once immediately, so that the object need not
 * wait for the next pose.
 */
#include "engine/animation/BoneFollower.h"

#include "engine/animation/SkeletonAnimation.h"

REGISTER(BoneFollower)

void BoneFollower::OnLoaded() {
    const auto& data = Skeleton().Data();
    if (data && !data->FindBone(bone)) throw std::runtime_error(fmt::format("{} has no bone '{}'", data->name, bone));
}

void BoneFollower::OnEnable() {
    Listen(Skeleton().OnPosed, &BoneFollower::Follow);
    Follow();
}

SkeletonAnimation& BoneFollower::Skeleton() const {
    SkeletonAnimation* found = skeleton ? skeleton.Get() : GetObject().GetComponentInParent<SkeletonAnimation>();
    if (!found) throw std::runtime_error(fmt::format("there is no skeleton above the follower of '{}'", bone));
    return *found;
}

void BoneFollower::Follow() {
    SkeletonAnimation& followed = Skeleton();
    // The name is looked up at each pose because SetData can swap the skeleton; one without this
    // bone leaves the object where it is.
    const std::optional<int> index = followed.Data() ? followed.Data()->FindBone(bone) : std::nullopt;
    if (!index) return;

    const Placement placement = followed.BonePlacement(*index);
    Transform& own = GetTransform();
    const Transform& space = followed.GetTransform();
    // A direct child needs no trip through the world, which would lose its place while the scale there is zero.
    const bool isChild = own.Parent() == &space;
    Vector3 position(placement.at, 0);
    // The placement is in the skeleton's own space, so under any other parent it is taken to the
    // world and back down; without a parent, the world position is the local one.
    if (!isChild) position = own.Parent() ? own.Parent()->ToLocal(space.ToWorld(position)) : space.ToWorld(position);
    own.SetLocalPosition({position.x, position.y, own.LocalPosition().z});
    if (followsRotation) own.SetRotation(space.Rotation() * FromAngle(placement.turn));
    if (followsScale) own.SetLocalScale({placement.scale, 1});
}
