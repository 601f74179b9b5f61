/*
 * Registers the component, whose one accessor is inline in the header.
 */
#include "frame/render/batching/tmStaticBatchedSceneObject.h"

REGISTER(tmStaticBatchedSceneObject)
