/*
 * Builds the collider's shapes as a polyline through its points.
 */
#include "engine/physics/EdgeCollider2D.h"

REGISTER(EdgeCollider2D)

std::vector<Shape> EdgeCollider2D::Cut(const ShapePlacement& placement) const {
    return Shapes::Polyline(Points(), placement);
}
