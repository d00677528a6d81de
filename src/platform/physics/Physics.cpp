/*
 * Answers ray, sphere cast and overlap queries by testing the registered colliders one after
 * another, with no spatial index. Colliders and bodies add and remove themselves, and the shared
 * World keeps them as raw pointers it does not own. A query filters with Hittable, asks the
 * collider for a fresh world shape and leaves the geometry to that shape. The ray and sphere casts
 * are thin fronts for Cast.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldShape.h"

namespace {

struct World {
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    // Bit b of row a: queries from layer a skip layer b.
    std::array<uint32_t, LayerMask::layerCount> ignored{};
    // Stays readable after the World static is destroyed, so components destroyed later at exit
    // can tell that the lists are gone.
    static inline bool alive = false;
    World() { alive = true; }
    ~World() { alive = false; }
};

World& GetWorld() {
    static World world;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The layer switches are the scene's settings; a fresh runtime starts with none.
        Runtime::Get().AddResetListener([] { GetWorld().ignored.fill(0); });
    }
    return world;
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // Keeps the order of the remaining items, which decides between hits at equal distance.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

bool InRange(int layer) {
    return layer >= 0 && layer < LayerMask::layerCount;
}

// The mask tests the collider's own layer; the ignored table is read only for a valid casterLayer,
// so NoCaster (-1) skips that filter. A collider on layer 5 passes mask 1 << 5 and fails mask 1.
bool Hittable(const Collider* c, int layerMask, int casterLayer) {
    if (c->IsDestroying() || !c->enabled() || !c->gameObject->activeInHierarchy()) return false;
    int layer = c->gameObject->layer;
    // The range test must come first: shifting by less than 0 or more than 31 is undefined.
    if (!InRange(layer) || !(static_cast<uint32_t>(layerMask) >> layer & 1u)) return false;
    return !InRange(casterLayer) || !(GetWorld().ignored[casterLayer] >> layer & 1u);
}

// Refuses a zero or non-finite direction and a negative or NaN distance or radius; an infinite
// maxDistance is fine.
bool ValidRay(Vector3 direction, float maxDistance, float radius) {
    float len2 = direction.sqrMagnitude();
    return std::isfinite(len2) && len2 > 1e-12f && maxDistance >= 0 && radius >= 0 &&
           std::isfinite(radius);
}

}  // namespace

void Physics::AddCollider(Collider* c) {
    GetWorld().colliders.push_back(c);
}

void Physics::RemoveCollider(Collider* c) {
    if (World::alive) Erase(GetWorld().colliders, c);
}

void Physics::AddBody(Rigidbody* b) {
    // The sync step is added with the first body and only once; a second copy would sync bodies
    // twice a frame.
    static bool syncing = false;
    if (!syncing) {
        syncing = true;
        Runtime::Get().AddSystem(FramePhase::PhysicsSync, [] { SyncBodies(); });
    }
    GetWorld().bodies.push_back(b);
}

void Physics::RemoveBody(Rigidbody* b) {
    if (World::alive) Erase(GetWorld().bodies, b);
}

void Physics::SyncBodies() {
    for (Rigidbody* b : GetWorld().bodies)
        b->Sync(Time::deltaTime);
}

// Callers pass either `nearest` or `all`: with `nearest` set, farther contacts are dropped before
// they could reach `all`.
bool Physics::Cast(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                   int layerMask, int casterLayer, RaycastHit* nearest,
                   std::vector<RaycastHit>* all) {
    if (!ValidRay(direction, maxDistance, radius)) return false;
    // Sweep needs a unit direction for its distances to be world units.
    Vector3 dir = direction.normalized();
    bool found = false;
    for (Collider* c : GetWorld().colliders) {
        if (!Hittable(c, layerMask, casterLayer)) continue;
        WorldShape::Contact contact;
        if (!c->GetWorldShape().Sweep(origin, dir, radius, maxDistance, contact)) continue;
        // `found` keeps a stale distance in the caller's hit from being compared. On a tie the
        // collider registered first stays.
        if (nearest && found && contact.distance >= nearest->distance) continue;
        RaycastHit hit{contact.point, contact.normal, contact.distance, c,
                       c->transform,  c->gameObject};
        found = true;
        if (nearest) *nearest = hit;
        if (all) all->push_back(hit);
    }
    if (all)
        std::stable_sort(all->begin(), all->end(), [](const RaycastHit& x, const RaycastHit& y) {
            return x.distance < y.distance;
        });
    return found;
}

// On a miss `hit` keeps whatever the caller had in it.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, int casterLayer) {
    return Cast(origin, direction, 0, maxDistance, layerMask, casterLayer, &hit, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, int casterLayer) {
    std::vector<RaycastHit> hits;
    Cast(origin, direction, 0, maxDistance, layerMask, casterLayer, nullptr, &hits);
    return hits;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance, int layerMask, int casterLayer) {
    return Cast(origin, direction, radius, maxDistance, layerMask, casterLayer, &hit, nullptr);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              int casterLayer) {
    std::vector<Collider*> out;
    // Negated so that a NaN radius is refused along with negative ones.
    if (!(radius >= 0)) return out;
    for (Collider* c : GetWorld().colliders)
        if (Hittable(c, layerMask, casterLayer) && c->GetWorldShape().Overlaps(position, radius))
            out.push_back(c);
    return out;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!InRange(a) || !InRange(b)) {
        Debug::LogWarning("IgnoreLayerCollision: layers " + std::to_string(a) + " and " +
                          std::to_string(b) + " must be in 0..31");
        return;
    }
    // Both rows are written to keep the table symmetric: ignoring 8 and 9 sets bit 9 of row 8 and
    // bit 8 of row 9.
    auto& rows = GetWorld().ignored;
    uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        rows[a] |= bitB;
        rows[b] |= bitA;
    } else {
        rows[a] &= ~bitB;
        rows[b] &= ~bitA;
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return InRange(a) && InRange(b) && (GetWorld().ignored[a] >> b & 1u);
}
