#pragma once

#include "engine/scene/Scene.h"

/// Pooling for those who do not care whether an object has a pool.
namespace ObjectPoolHelper {

/// Destroys an object that knows nothing of pools.
void ReturnToPool(SceneObject& copy);
/// A copy from the template's pool, or a plain one when there is no pool or it has run dry.
SceneObject& Clone(SceneObject& objectTemplate, bool autoCreatePool = true,
                   const Callback<SceneObject&>& preAction = nullptr);

}  // namespace ObjectPoolHelper
