#pragma once

#include "frame/render/atlases/tmTextureCollectionPlatform.h"

/// The resource by which one variant of a collection is found: data/tmResources/tm<GUID><postfix>.yaml.
struct tmResourceCollectionLink final : Object {
    std::shared_ptr<tmTextureCollectionPlatform> collection;

    FIELDS(tmResourceCollectionLink, Object, collection)
};
