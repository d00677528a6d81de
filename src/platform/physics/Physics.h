// Scene queries against the colliders: ray casts, sphere casts and sphere overlaps filtered by
// a layer mask, plus the layer pair switch (IgnoreLayerCollision) that a query made on behalf of
// an object's layer (`casterLayer`) consults. Hits come nearest first. Inactive objects and
// disabled colliders are never met. Also runs the once-a-frame sync of kinematic bodies.
#pragma once

#include <limits>
#include <vector>

#include "platform/core/Math.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    GameObject* gameObject = nullptr;
};

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr int NoCaster = -1;

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        int casterLayer = NoCaster);
    // Every collider along the ray, sorted by distance.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              int casterLayer = NoCaster);
    // A sphere of `radius` swept along the ray; `hit.point` is where it touches the collider.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           int casterLayer = NoCaster);
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius,
                                                int layerMask = AllLayers,
                                                int casterLayer = NoCaster);

    // Queries cast from layer a skip colliders on layer b, and the other way round.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

private:
    friend class Collider;
    friend class Rigidbody;
    static void AddCollider(Collider* c);
    static void RemoveCollider(Collider* c);
    static void AddBody(Rigidbody* b);
    static void RemoveBody(Rigidbody* b);
    static void SyncBodies();
    static bool Cast(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                     int layerMask, int casterLayer, RaycastHit* nearest,
                     std::vector<RaycastHit>* all);
};
