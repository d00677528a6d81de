/*
 * Looks a method up by name, from one table up through its bases, so an entry hides a base's entry
 * of the same name, and converts call arguments to the type a method takes.
 */
#include "platform/core/Methods.h"

const MethodTable::Call* MethodTable::Find(std::string_view name) const {
    for (const MethodTable* t = this; t; t = t->base) {
        auto it = t->calls.find(std::string(name));
        if (it != t->calls.end()) return &it->second;
    }
    return nullptr;
}

int MethodTable::AsInt(const MethodArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    // Truncates toward zero: 2.9f becomes 2 and -2.9f becomes -2.
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    // Text is not parsed: the string "12" gives 0.
    return 0;
}

float MethodTable::AsFloat(const MethodArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0.0f;
}

std::string MethodTable::AsString(const MethodArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}

Object* MethodTable::AsObject(const MethodArg& a) {
    if (auto* o = std::get_if<Object*>(&a)) return *o;
    return nullptr;
}
