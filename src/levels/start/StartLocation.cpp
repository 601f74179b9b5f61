/*
 * Finds a start location's parts by type and passes the tick on to them.
 */
#include "levels/start/StartLocation.h"

REGISTER(StartLocation)

StartLocationObject* StartLocation::GetStartLocationObject(StartLocationObjectType type) const {
    for (const Ref<StartLocationObject>& part : startLocationObjects) {
        // Empty entries are skipped, and list order decides between parts of the same type.
        if (part && part->GetType() == type) return part.Get();
    }
    return nullptr;
}

void StartLocation::UpdateStartLocation(float deltaTime) {
    for (const Ref<StartLocationObject>& part : startLocationObjects) {
        if (IsLive(part)) part->UpdateObject(deltaTime);
    }
}
