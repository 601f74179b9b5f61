/*
 * Builds the collider's shapes from its points as a filled polygon.
 */
#include "engine/physics/PolygonCollider2D.h"

REGISTER(PolygonCollider2D)

std::vector<Shape> PolygonCollider2D::Cut(const ShapePlacement& placement) const {
    return Shapes::Polygon(Points(), placement);
}
