#include "platform/core/Object.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId(nextInstanceId++) {
    Runtime::Get().Register(this);
}
Object::~Object() {
    Runtime::Get().Unregister(this);
}

void Object::Destroy(Object* object, float delay) {
    if (object) Runtime::Get().ScheduleDestroy(object, delay);
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* root = object->transform->root();
    // Only whole trees move; the persistent scene holds root objects.
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject->scene = Runtime::persistentScene;
        for (int i = 0; i < t->childCount(); ++i)
            stack.push_back(t->GetChild(i));
    }
}

bool Object::IsAlive(uint64_t id) {
    Object* o = Runtime::Get().Lookup(id);
    return o && !o->destroying;
}

Object* Object::FindById(uint64_t id) {
    return Runtime::Get().Lookup(id);
}
