/*
 * Supplies the circle from which Collider2D builds its fixtures.
 */
#include "engine/physics/CircleCollider2D.h"

REGISTER(CircleCollider2D)

std::vector<Shape> CircleCollider2D::Cut(const ShapePlacement& placement) const {
    return Shapes::Circle(radius, placement);
}
