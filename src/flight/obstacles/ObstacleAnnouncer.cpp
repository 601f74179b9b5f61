/*
 * Reacts to a touch with a sound and an event that carries the configured type, then destroys
 * itself, which is what limits it to one call.
 */
#include "flight/obstacles/ObstacleAnnouncer.h"

#include "audio/AudioManager.h"
#include "frame/data/json/JsonConvert.h"

REGISTER(ObstacleAnnouncer)

void ObstacleAnnouncer::ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) {
    ObstacleBase::ProcessCollision(character, collisionInfo);
    AudioManager::PlayAudioWithKey(AudioKeys::UI::NEW_LEAGUE);
    OnNeedAnnouncerPlay(announcerType);
    Destroy(GetObject());
}

void ObstacleAnnouncer::Deserialize(std::string_view jsonString) {
    // When the text yields no record, the type keeps its present value.
    if (const auto info = JsonConvert::DeserializeObject<AnnouncerInfo>(jsonString))
        announcerType = info->announcerType;
}

std::string ObstacleAnnouncer::Serialize() const {
    return JsonConvert::SerializeObject(AnnouncerInfo{announcerType});
}
