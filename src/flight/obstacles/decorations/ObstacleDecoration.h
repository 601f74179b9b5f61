#pragma once

#include "flight/obstacles/ObstacleBase.h"

class vx2dBaseSprite;

/// Level files hold the numbers.
enum class DecorationType {
    None,
    Anchor,
    Candy,
    Crack,
    Fish,
    Gem,
    Penguin,
    Skull,
    SnowWall,
    SnowCap,
    StickCircle,
    StickDown,
    StickUp
};
ENUM(DecorationType, None, Anchor, Candy, Crack, Fish, Gem, Penguin, Skull, SnowWall, SnowCap, StickCircle, StickDown,
     StickUp)

struct DecorationInfo {
    DecorationType decorationType = DecorationType::None;
    std::string spriteName;

    RECORD(DecorationInfo, decorationType, spriteName)
};

/// A picture on a wall. It is an obstacle only so that level files and the editor can treat it like one.
class ObstacleDecoration : public ObstacleBase {
public:
    void Initialize() override;
    /// An unknown sprite leaves the one that is shown.
    void Initialize(const DecorationInfo& decorationInfo);

    DecorationType GetDecorationType() const { return decorationType; }

protected:
    void Deserialize(std::string_view jsonString) override;
    std::string Serialize() const override;

    virtual void SetSprite(std::string_view spriteName);
    virtual vx2dBaseSprite& Picture() const { return *decorationSprite; }
    DecorationInfo CurrentInfo() const;

private:
    DecorationType decorationType = DecorationType::None;
    Ref<vx2dBaseSprite> decorationSprite;

    COMPONENT(ObstacleDecoration, ObstacleBase, decorationType, decorationSprite)
};
