// A broken field-set file loses only its broken sets: the others still place the fielders and
// the lost ones stand in the default ring, with the count logged.
#include "scenes/GameSceneLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Debug.h"

namespace {

std::string Points(float x) {
    std::string p = "[";
    for (int s = 0; s < 9; ++s)
        p += (s ? ", [" : "[") + std::to_string(x) + ", 0, 1]";
    return p + "]";
}

TEST(GameSceneLayoutTest, SetsWithoutAWholeNumberAreSkipped) {
    const GameSceneLayout ring = GameSceneLayout::Parse("{}", "{}");
    LogCapture log;
    GameSceneLayout l =
        GameSceneLayout::Parse("{}", R"({"presets": [{"set": "3", "points": )" + Points(3) + R"(},
                              {"set": 5.5, "points": )" +
                                         Points(5) + R"(},
                              {"set": true, "points": )" +
                                         Points(1) + R"(},
                              {"set": null, "points": )" +
                                         Points(1) + R"(},
                              {"set": 4, "points": )" +
                                         Points(4) + "}]}");
    EXPECT_EQ(l.fieldPresets[3][8], Vector3(4, 0, 1));
    for (int n : {0, 2, 4})
        EXPECT_EQ(l.fieldPresets[n], ring.fieldPresets[n]) << "set " << n + 1;
    EXPECT_TRUE(log.Contains("1 of the 25 field sets read"));
}

}  // namespace
