/*
 * Gives the component a fresh GUID, in place of any earlier one.
 */
#include "frame/data/assets/NestedTemplate.h"

#include "frame/util/Guid.h"

REGISTER(NestedTemplate)

void NestedTemplate::GenerateNewGUID() {
    templateGuid = Guid::New().ToString();
}
