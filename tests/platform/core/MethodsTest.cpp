// Method tables: a table lists methods of its own class or of its bases, never another class's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "support/RuntimeTest.h"

namespace {

// Not a component: its methods reach a component only through a class built on both. It comes
// first, so the component part does not start where the object does.
struct Counter {
    std::vector<std::string> heard;
    void Bump() { heard.push_back("Bump"); }
    void Add(int n) { heard.push_back("Add " + std::to_string(n)); }
};

class Base : public Component {
public:
    std::vector<std::string> got;
    void Ping() { got.push_back("Ping"); }
    void Say(const std::string& s) { got.push_back("Say " + s); }
};

class Derived : public Counter, public Base {
public:
    void Scale(float f) { got.push_back("Scale " + std::to_string(static_cast<int>(f))); }
    void Take(Object* o) { got.push_back(o ? "Take object" : "Take null"); }
    const MethodTable* Methods() const override {
        static const MethodTable table = MethodTable::Of<Derived>({
            {"Ping", &Derived::Ping},  // Base's, as spelled in game tables
            {"Say", &Base::Say},
            {"Scale", &Derived::Scale},
            {"Take", &Derived::Take},
            {"Bump", &Counter::Bump},
            {"Add", &Counter::Add},
        });
        return &table;
    }
};

class Unrelated : public Component {
public:
    void Ping() {}
};

// What a table entry for C accepts.
template <class C, class Fn>
concept Listable = requires(Fn fn) {
    MethodTable::Of<C>({{"X", fn}});
};

static_assert(Listable<Derived, decltype(&Derived::Scale)>);
static_assert(Listable<Derived, decltype(&Base::Ping)>);
static_assert(Listable<Derived, decltype(&Counter::Add)>);
static_assert(!Listable<Derived, decltype(&Unrelated::Ping)>);
static_assert(!Listable<Base, decltype(&Derived::Scale)>);  // a derived class's method
static_assert(!Listable<Unrelated, decltype(&Base::Ping)>);
static_assert(
    !std::is_constructible_v<MethodTable::Entry<Unrelated>, const char*, decltype(&Base::Ping)>);

using MethodsFixture = RuntimeTest;

TEST_F(MethodsFixture, EntriesOfTheClassAndOfItsBasesCallTheRightObject) {
    auto* g = GameObject::Create("caller");
    auto* d = g->AddComponent<Derived>();
    d->CallMethod("Ping");
    d->CallMethod("Say", std::string("hi"));
    d->CallMethod("Scale", 3.0f);
    d->CallMethod("Take", static_cast<Object*>(g));
    d->CallMethod("Bump");
    d->CallMethod("Add", 2);
    EXPECT_EQ(d->got, (std::vector<std::string>{"Ping", "Say hi", "Scale 3", "Take object"}));
    EXPECT_EQ(d->heard, (std::vector<std::string>{"Bump", "Add 2"}));
}

}  // namespace
