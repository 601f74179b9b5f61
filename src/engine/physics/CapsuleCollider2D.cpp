#include "engine/physics/CapsuleCollider2D.h"

REGISTER(CapsuleCollider2D)

std::vector<Shape> CapsuleCollider2D::Cut(const Placement& placement) const {
    return Shapes::Capsule(size, placement);
}
