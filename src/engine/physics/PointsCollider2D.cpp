/*
 * Registers the component type that holds the points for its derived colliders.
 */
#include "engine/physics/PointsCollider2D.h"

REGISTER(PointsCollider2D)
