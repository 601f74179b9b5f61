/*
 * Supplies the rectangle from which Collider2D builds its fixtures.
 */
#include "engine/physics/BoxCollider2D.h"

REGISTER(BoxCollider2D)

std::vector<Shape> BoxCollider2D::Cut(const ShapePlacement& placement) const {
    return Shapes::Box(size, placement);
}
