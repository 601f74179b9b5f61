#pragma once

#include "flight/announcers/AnnouncerType.h"
#include "flight/obstacles/ObstacleBase.h"

struct AnnouncerInfo {
    AnnouncerType announcerType = AnnouncerType::None;

    RECORD(AnnouncerInfo, announcerType)
};

/// An invisible line that calls out a word of praise the first time that it is crossed.
class ObstacleAnnouncer final : public ObstacleBase {
public:
    static inline Event<AnnouncerType> OnNeedAnnouncerPlay;

private:
    void ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) override;
    void Deserialize(std::string_view jsonString) override;
    std::string Serialize() const override;

    AnnouncerType announcerType = AnnouncerType::None;

    COMPONENT(ObstacleAnnouncer, ObstacleBase, announcerType)
};
