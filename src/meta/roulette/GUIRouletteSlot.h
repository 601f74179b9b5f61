#pragma once

#include "engine/scene/Scene.h"
#include "meta/roulette/RouletteRewardInfo.h"

class GUIControl;
class GUIRouletteSlotItem;
class ParticleSystemHandler;
class TweenColor;
class vx2dBaseSprite;
class vx2dTextMesh;

/// Nearby slots lie beside the winner, and one of them may become the FakeItem: a decoy that is just missed.
enum class RouletteSlotType { Common, Nearby, Winner, FakeItem };
ENUM(RouletteSlotType, Common, Nearby, Winner, FakeItem)

/// One prize on the roulette's wheel. A kind that brings no picture keeps the template's.
class GUIRouletteSlot final : public Component {
public:
    static Vector3 ScaleExceptZCoordinate(Vector3 vector, float scale) { return {Vector2(vector) * scale, vector.z}; }

    const RouletteRewardInfo& CurrentRewardInfo() const { return currentRewardInfo; }
    Transform* RewardSpriteParentTransform() const;

    void InitSlot(RouletteSlotType slotType, const RouletteRewardInfo& sourceInfo);
    /// The wheel is about to stop: darkens the slot, unless it wins.
    void PrepareSlot();

private:
    struct FakeRouletteInfoItem {
        RouletteRewardType rewardType = RouletteRewardType::None;
        Ref<Transform> parentTransform;
        Ref<GUIRouletteSlotItem> slotItemTemplate;

        RECORD(FakeRouletteInfoItem, rewardType, parentTransform, slotItemTemplate)
    };

    /// Puts the picture in place, and gives the caption.
    std::string ShowReward();
    void CreateFakeItem(RouletteRewardType type);

    Ref<vx2dBaseSprite> rewardSprite;
    Ref<TweenColor> fadeTweenColor;  ///< Dims the sprite, or the figure in its place.
    Ref<vx2dTextMesh> rewardLabel;
    Ref<SceneObject> captionTag;  ///< Behind the caption, and only there when it has one.
    Ref<GUIControl> hideControl;
    std::vector<FakeRouletteInfoItem> fakeSlotItems;

    bool isWinnerSlot = false;
    RouletteRewardInfo currentRewardInfo;
    Ref<ParticleSystemHandler> handler;

    COMPONENT(GUIRouletteSlot, Component, rewardSprite, fadeTweenColor, rewardLabel, captionTag, hideControl,
              fakeSlotItems)
};
