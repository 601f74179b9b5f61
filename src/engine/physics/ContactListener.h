#pragma once

#include "engine/core/Math.h"

class Collider2D;

/// Where two solid colliders met, as one of them sees it.
struct Contact {
    Collider2D& other;
    Vector2 point;   ///< In the world.
    Vector2 normal;  ///< A unit vector that points away from `other`.
};

/// Implemented by a component that wants to hear what the colliders of its object, or of its object's body, touch.
///
/// Two colliders touch only if one belongs to a dynamic body and their layers collide. The calls come after the step,
/// exits first, once per pair of colliders, and may change or destroy anything. A collider that is switched off is
/// left with an exit; a destroyed one is never mentioned again.
class ContactListener {
public:
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactExit(Collider2D& /*other*/) {}

    /// Called in place of the above when either collider is a trigger.
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}

protected:
    ~ContactListener() = default;
};
