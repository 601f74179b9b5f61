/*
 * Supplies the capsule from which Collider2D builds its fixtures.
 */
#include "engine/physics/CapsuleCollider2D.h"

REGISTER(CapsuleCollider2D)

std::vector<Shape> CapsuleCollider2D::Cut(const ShapePlacement& placement) const {
    return Shapes::Capsule(size, placement);
}
