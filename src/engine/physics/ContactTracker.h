#pragma once

#include <map>
#include <set>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Collider2D;
class b2Body;
class b2Contact;
class b2Fixture;
class b2World;
struct b2Manifold;

/// Knows which pairs of colliders touch, and tells the ContactListeners what each step changed. Box2D finds the solid
/// contacts. Triggers are swept here, because Box2D only looks at where a body stands and so misses a fast one.
class ContactTracker final {
public:
    /// Records a solid contact of the step under way. One that begins and ends within the step still counts.
    void Note(b2Contact& contact);

    /// Records all that touches now that the step is over, and the triggers that were crossed on the way.
    void Collect(b2World& world);

    /// Compares this step with the last and calls the listeners. A solid contact lasts two steps at least, so a
    /// force that acts from its enter to its exit gives the same push for a graze as for a square hit.
    void Deliver();

private:
    struct Touch {
        Ref<Collider2D> first;  ///< The side that is told first.
        Ref<Collider2D> second;
        bool isUrgent = false;  ///< The first side's body asked to be heard first.
        bool isTrigger = false;
        Vector2 point;
        Vector2 normal;  ///< From the second to the first.
        bool isNew = false;
    };

    /// Instance ids, so that the order of delivery is the same in every run; and whether it is a trigger.
    using Key = std::tuple<int, int, bool>;

    static Key KeyOf(const Collider2D& a, const Collider2D& b);
    static std::vector<Touch> Difference(const std::map<Key, Touch>& from, const std::map<Key, Touch>& without);
    static void Tell(const Touch& touch, bool hasBegun);

    void Add(Collider2D& a, Collider2D& b, Vector2 point = {}, Vector2 normalFromB = {});
    void AddSolid(b2Contact& contact, const b2Manifold& manifold);
    void SweepForTriggers(b2World& world, b2Fixture& mover);

    std::map<Key, Touch> touching;
    std::map<Key, Touch> touchedBefore;
    std::set<std::pair<const b2Body*, const b2Body*>> bodiesInTouch;  ///< In the step under way.
};
