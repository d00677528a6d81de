// Methods that may be called by name (Invoke, SendMessage, animation events, tween callbacks).
// Each component class lists its callable methods once:
//
//   const MethodTable* Methods() const override {
//       static const MethodTable table = MethodTable::Of<BowlerActions>({
//           {"ReleaseTheBall", &BowlerActions::ReleaseTheBall},
//       });
//       return &table;
//   }
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

class Component;
class Object;

// The optional argument of a call by name.
using MethodArg = std::variant<std::monostate, int, float, std::string, Object*>;

class MethodTable {
public:
    using Call = std::function<void(Component&, const MethodArg&)>;

    struct Entry {
        std::string name;
        Call call;

        template <class C>
        Entry(const char* n, void (C::*fn)())
            : name(n), call([fn](Component& c, const MethodArg&) { (static_cast<C&>(c).*fn)(); }) {}
        template <class C>
        Entry(const char* n, void (C::*fn)(int))
            : name(n),
              call([fn](Component& c, const MethodArg& a) { (static_cast<C&>(c).*fn)(AsInt(a)); }) {
        }
        template <class C>
        Entry(const char* n, void (C::*fn)(float))
            : name(n), call([fn](Component& c, const MethodArg& a) {
                  (static_cast<C&>(c).*fn)(AsFloat(a));
              }) {}
        template <class C>
        Entry(const char* n, void (C::*fn)(const std::string&))
            : name(n), call([fn](Component& c, const MethodArg& a) {
                  (static_cast<C&>(c).*fn)(AsString(a));
              }) {}
        template <class C>
        Entry(const char* n, void (C::*fn)(Object*))
            : name(n), call([fn](Component& c, const MethodArg& a) {
                  (static_cast<C&>(c).*fn)(AsObject(a));
              }) {}
    };

    template <class C>
    static MethodTable Of(std::initializer_list<Entry> entries, const MethodTable* base = nullptr) {
        MethodTable t;
        t.base = base;
        for (const auto& e : entries)
            t.calls.emplace(e.name, e.call);
        return t;
    }

    const Call* Find(std::string_view name) const;

    static int AsInt(const MethodArg& a);
    static float AsFloat(const MethodArg& a);
    static std::string AsString(const MethodArg& a);
    static Object* AsObject(const MethodArg& a);

private:
    std::unordered_map<std::string, Call> calls;
    const MethodTable* base = nullptr;
};
