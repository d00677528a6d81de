/*
 * Gives components their enabled state, routines, delayed calls and calls by name. Routines and
 * delayed calls are forwarded to RuntimeInternal with the component or its instance id, which is
 * how they can later be stopped as a group. Calls by name are resolved here instead: CallMethod
 * looks in the table returned by Methods(), runs the entry inside a Runtime::CallbackScope, and
 * warns about a missing name once until the runtime is reset.
 */
#include "platform/core/Component.h"

#include <set>
#include <typeinfo>

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeInternal.h"
#include "platform/core/TweenFactory.h"

namespace {
// Class and method names already reported as missing; a runtime reset starts over.
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    // A static initialiser runs once, so the reset listener is registered on the first call only.
    static const bool hooked = [] {
        Runtime::Get().AddResetListener([] { Reported().clear(); });
        return true;
    }();
    (void)hooked;
    return reported;
}
}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (value == enabledFlag) return;
    // The order matters: Deactivate runs while the flag is still set, and Activate after it is
    // set, so code it runs already sees isActiveAndEnabled() as true, which AudioSource::Play
    // requires. On an inactive object only the flag changes.
    if (!value && gameObject && gameObject->activeInHierarchy()) RuntimeInternal::Deactivate(this);
    enabledFlag = value;
    if (value && gameObject && gameObject->activeInHierarchy()) RuntimeInternal::Activate(this);
}

bool Component::isActiveAndEnabled() const {
    return enabledFlag && gameObject && gameObject->activeInHierarchy() && !IsDestroying();
}

const std::string& Component::name() const {
    // Needs `gameObject` to be set. The reference is to the object's own string and must not
    // outlive it.
    return gameObject->name;
}

Coroutine Component::StartCoroutine(Routine routine) {
    return RuntimeInternal::StartRoutine(this, std::move(routine));
}
void Component::StopCoroutine(const Coroutine& routine) {
    RuntimeInternal::StopRoutine(routine);
}
void Component::StopAllCoroutines() {
    RuntimeInternal::StopRoutines(GetInstanceID());
}

TweenFactory Component::Tweens() {
    return TweenFactory(this);
}

void Component::Invoke(std::string_view method, float delay) {
    // The rate of -1 marks a call that does not repeat.
    RuntimeInternal::AddInvoke(this, method, delay, -1.0f);
}
void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    RuntimeInternal::AddInvoke(this, method, delay, rate);
}
void Component::CancelInvoke() {
    RuntimeInternal::CancelInvokes(GetInstanceID(), "");
}
void Component::CancelInvoke(std::string_view method) {
    RuntimeInternal::CancelInvokes(GetInstanceID(), method);
}
bool Component::IsInvoking(std::string_view method) const {
    return RuntimeInternal::IsInvoking(GetInstanceID(), method);
}
bool Component::IsInvoking() const {
    return RuntimeInternal::IsInvoking(GetInstanceID(), "");
}

void Component::SendMessage(std::string_view method, const MethodArg& arg) const {
    if (gameObject) gameObject->SendMessage(method, arg);
}

bool Component::HasMethod(std::string_view method) const {
    // A null table means that the class offers no methods by name.
    const MethodTable* t = Methods();
    return t && t->Find(method);
}

bool Component::CallMethod(std::string_view method, const MethodArg& arg) {
    const MethodTable* t = Methods();
    const MethodTable::Call* call = t ? t->Find(method) : nullptr;
    if (!call) {
        // One line per class and name: a missing method is a content fault, not a crash.
        std::string key = std::string(typeid(*this).name()) + "::" + std::string(method);
        // The key uses the dynamic class, not the object, so ten components of one class lacking
        // the same method give one line, naming the first object that hit it.
        if (Reported().insert(key).second)
            Debug::LogWarning("no method '" + std::string(method) + "' to call on " +
                              (gameObject ? gameObject->name : std::string("?")));
        return false;
    }
    // Held until the function returns, so it spans the call; a missing method returns before it is
    // opened.
    Runtime::CallbackScope scope;
    (*call)(*this, arg);
    return true;
}
