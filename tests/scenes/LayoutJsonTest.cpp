// The level-file readers take only well-formed values; anything else keeps the caller's
// fallback, so a typo in one entry never moves a camera to the origin or blacks out a kit.
#include "scenes/LayoutJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "scenes/PlayerBuilder.h"

namespace {

using nlohmann::json;

// Gives the LayoutJson readers well-formed and malformed JSON and compares the result with a
// fallback that the input could not produce, so a failed read shows up as that fallback surviving.
// Reads come in two forms: one fills a vector in place and reports success, the others look up a
// key and return either the value or the fallback. The kit and whole-text tests apply the same
// rule field by field and to the document itself. Each test builds its own JSON and shares no
// state with the others.
TEST(LayoutJsonTest, VectorsAreThreeNumbersOrTheFallback) {
    const Vector3 fallback{7, 8, 9};
    struct Case {
        const char* value;
        bool ok;
        Vector3 want;
    };
    const Case cases[] = {
        {"[1, 2.5, -3]", true, {1, 2.5f, -3}}, {"[1, 2]", false, fallback},
        {"[1, 2, 3, 4]", false, fallback},     {"[1, \"2\", 3]", false, fallback},
        {"[1, null, 3]", false, fallback},     {"{\"x\": 1, \"y\": 2, \"z\": 3}", false, fallback},
        {"\"1 2 3\"", false, fallback},
    };
    for (const Case& c : cases) {
        json value = json::parse(c.value);
        // Starts at the fallback because a failed in-place read must leave its target untouched:
        // for "[1, 2]" a reader that stored numbers as it went would leave {1, 2, 9} instead of
        // {7, 8, 9}.
        Vector3 out = fallback;
        EXPECT_EQ(LayoutJson::ReadVector(value, out), c.ok) << c.value;
        EXPECT_EQ(out, c.want) << c.value;
        json object = {{"v", value}};
        EXPECT_EQ(LayoutJson::ReadVector(object, "v", fallback), c.want) << c.value;
    }
    EXPECT_EQ(LayoutJson::ReadVector(json::object(), "v", fallback), fallback);
    // The outer value is an array, so there is no key to look up even though a valid vector sits
    // inside it.
    EXPECT_EQ(LayoutJson::ReadVector(json::parse("[[1, 2, 3]]"), "v", fallback), fallback);
}

TEST(LayoutJsonTest, ScalarsOfTheWrongTypeKeepTheFallback) {
    json j = json::parse(R"({"f": 2.5, "i": 4, "half": 3.5, "s": "text", "c": "#ff0000",
                             "bad": "#zz0000", "n": null, "o": {}})");
    EXPECT_EQ(LayoutJson::ReadFloat(j, "f", 1), 2.5f);
    EXPECT_EQ(LayoutJson::ReadFloat(j, "i", 1), 4.0f);
    EXPECT_EQ(LayoutJson::ReadInt(j, "i", 1), 4);
    EXPECT_EQ(LayoutJson::ReadInt(j, "half", 1), 1);  // a tier count is a whole number
    EXPECT_EQ(LayoutJson::ReadString(j, "s", "x"), "text");
    EXPECT_TRUE(LayoutJson::ReadBool(json{{"b", true}}, "b", false));
    EXPECT_EQ(LayoutJson::ReadColor(j, "c", Color::blue()), Color::red());
    EXPECT_EQ(LayoutJson::ReadColor(j, "bad", Color::blue()), Color::blue());
    // "s" holds a string, the type ReadColor does accept, so there the text itself has to be
    // rejected and not just the type.
    for (const char* key : {"s", "n", "o", "missing"}) {
        EXPECT_EQ(LayoutJson::ReadFloat(j, key, 1), 1.0f) << key;
        EXPECT_EQ(LayoutJson::ReadInt(j, key, 1), 1) << key;
        EXPECT_TRUE(LayoutJson::ReadBool(j, key, true)) << key;
        EXPECT_EQ(LayoutJson::ReadColor(j, key, Color::blue()), Color::blue()) << key;
    }
    EXPECT_EQ(LayoutJson::ReadString(j, "f", "x"), "x");
    EXPECT_TRUE(LayoutJson::ReadBool(j, "i", true));  // 0 and 1 are not switches
    // Not an object at all: every read falls back.
    EXPECT_EQ(LayoutJson::ReadFloat(json::parse("[1, 2]"), "f", 1), 1.0f);
}

// Numbers a float or an int cannot hold keep the fallback too: they would turn into infinite
// sizes or a wrapped count.
TEST(LayoutJsonTest, NumbersOutOfRangeKeepTheFallback) {
    // A float ends near 3.4e38, so 1e39 fits the parser's double but becomes infinite as a float.
    // An int ends at 2147483647, and 10000000000 cut to 32 bits would come out as 1410065408.
    json j = json::parse(R"({"big": 1e39, "small": -1e39, "many": 10000000000, "few": -3000000000,
                             "most": 18446744073709551615, "ok": 2147483647,
                             "v": [1, 1e39, 3]})");
    for (const char* key : {"big", "small"})
        EXPECT_EQ(LayoutJson::ReadFloat(j, key, 1), 1.0f) << key;
    // "most" is the largest unsigned 64-bit number; taken as a signed one it would be -1 and slip
    // through a plain range check.
    for (const char* key : {"many", "few", "most"})
        EXPECT_EQ(LayoutJson::ReadInt(j, key, 1), 1) << key;
    EXPECT_EQ(LayoutJson::ReadInt(j, "ok", 1), 2147483647);
    // The range belongs to the target type: the number refused as an int above is well within a
    // float.
    EXPECT_EQ(LayoutJson::ReadFloat(j, "many", 1), 1e10f);
    Vector3 out{7, 8, 9};
    // One component out of range spoils the whole vector, and the good 1 and 3 are not stored
    // either.
    EXPECT_FALSE(LayoutJson::ReadVector(j["v"], out));
    EXPECT_EQ(out, Vector3(7, 8, 9));
}

TEST(LayoutJsonTest, KitTakesOnlyTheColoursItCanRead) {
    PlayerKit base;
    PlayerKit kit = LayoutJson::ReadKit(
        json::parse(R"({"shirt": "#00ff00", "trim": 5, "trousers": "nonsense", "skin": "red"})"),
        base);
    // Each field falls back alone, so the readable shirt is taken although its neighbours are not.
    EXPECT_EQ(kit.shirt, Color(0, 1, 0));
    EXPECT_EQ(kit.trim, base.trim);
    EXPECT_EQ(kit.trousers, base.trousers);
    EXPECT_EQ(kit.skin, base.skin);  // not a colour the level files set
    EXPECT_EQ(LayoutJson::ReadKit(json::array(), base).shirt, base.shirt);
}

TEST(LayoutJsonTest, TextThatIsNotAnObjectGivesAnEmptyOneAndTheWarning) {
    for (const char* text : {"{ broken", "[1, 2]", "3", ""}) {
        LogCapture log;
        json j = LayoutJson::ParseObject(text, "layout: unreadable");
        EXPECT_TRUE(j.is_object() && j.empty()) << text;
        EXPECT_TRUE(log.Contains("layout: unreadable")) << text;
    }
    // A new capture, free of the warnings from the loop, shows that readable text logs nothing.
    LogCapture log;
    EXPECT_EQ(LayoutJson::ParseObject(R"({"a": 1})", "layout: unreadable")["a"], 1);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
