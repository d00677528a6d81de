// Methods that may be called by name (Invoke, SendMessage, animation events, tween callbacks).
// Each component class lists its callable methods once:
//
//   const MethodTable* Methods() const override {
//       static const MethodTable table = MethodTable::Of<BowlerActions>({
//           {"ReleaseTheBall", &BowlerActions::ReleaseTheBall},
//       });
//       return &table;
//   }
//
// Entries are typed by the table's class: a method of C or of a base of C is accepted, a method
// of any other class does not compile.
#pragma once

#include <concepts>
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

    // One callable method of C: a member of C or of one of its public bases. A method of any
    // other class does not convert, so a table cannot call it on the wrong object.
    template <class C>
    struct Entry {
        std::string name;
        Call call;

        template <class B>
        requires std::derived_from<C, B> Entry(const char* n, void (B::*fn)())
            : name(n), call([fn](Component& c, const MethodArg&) { (Self(c).*fn)(); }) {}
        template <class B>
        requires std::derived_from<C, B> Entry(const char* n, void (B::*fn)(int))
            : name(n), call([fn](Component& c, const MethodArg& a) { (Self(c).*fn)(AsInt(a)); }) {}
        template <class B>
        requires std::derived_from<C, B> Entry(const char* n, void (B::*fn)(float))
            : name(n),
              call([fn](Component& c, const MethodArg& a) { (Self(c).*fn)(AsFloat(a)); }) {}
        template <class B>
        requires std::derived_from<C, B> Entry(const char* n, void (B::*fn)(const std::string&))
            : name(n),
              call([fn](Component& c, const MethodArg& a) { (Self(c).*fn)(AsString(a)); }) {}
        template <class B>
        requires std::derived_from<C, B> Entry(const char* n, void (B::*fn)(Object*))
            : name(n),
              call([fn](Component& c, const MethodArg& a) { (Self(c).*fn)(AsObject(a)); }) {}

    private:
        // The table is C's own, so the component it is called on is a C.
        static C& Self(Component& c) { return static_cast<C&>(c); }
    };

    template <class C>
    static MethodTable Of(std::initializer_list<Entry<C>> entries,
                          const MethodTable* base = nullptr) {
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
