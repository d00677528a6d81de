/*
 * Gives each object its id and keeps it registered with RuntimeInternal from constructor to
 * destructor, which lookups by id rely on.
 */
#include "platform/core/Object.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeInternal.h"

namespace {
// Starts at 1 because a null Ref holds id 0.
uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId(nextInstanceId++) {
    RuntimeInternal::Register(this);
}
Object::~Object() {
    RuntimeInternal::Unregister(this);
}

void Object::Destroy(Object* object, float delay) {
    if (object) RuntimeInternal::ScheduleDestroy(object, delay);
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only whole trees move; the persistent scene holds root objects.
    object->transform->root()->ForEachInSubtree(
        [](Transform* t) { t->gameObject->scene = Runtime::persistentScene; });
}

bool Object::IsAlive(uint64_t id) {
    Object* o = RuntimeInternal::Lookup(id);
    return o && !o->destroying;
}

// Still finds a registered object that is marked destroying, which IsAlive reports as dead.
Object* Object::FindById(uint64_t id) {
    return RuntimeInternal::Lookup(id);
}
