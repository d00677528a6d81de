// The computer-played demo match from the real command line: a seeded run plays both innings
// to a result, prints one line per ball, replays exactly, and leaves the player's saved data as
// it was.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Prefs.h"
#include "support/TempDataDir.h"

namespace {

// The game's standard output for `arguments`, with the store in the test's own folder.
std::string RunGame(const std::string& arguments) {
    const std::string command = std::string(CRICKET_TEST_HELPER) + " " + arguments + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe))
            out += buffer.data();
        EXPECT_EQ(pclose(pipe), 0) << command;
    } else {
        ADD_FAILURE() << "could not run " << command;
    }
    return out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DemoMatchTest, ASeededMatchPlaysToAResultAndReplaysExactly) {
    TempDataDir data;
    // The player's own store, with a balance the demo's reward must not touch.
    Prefs::SetInt("userCoins", 1234);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    const std::filesystem::path store = std::filesystem::path(data.path) / "prefs.db";
    const std::string before = FileText(store);

    const std::string first = RunGame("--headless --demo match --overs 2 --seed 7");
    const std::string second = RunGame("--headless --demo match --overs 2 --seed 7");
    EXPECT_EQ(first, second) << "the same seed gives the same match";

    const std::vector<std::string> lines = Lines(first);
    ASSERT_GE(lines.size(), 3u) << first;
    EXPECT_EQ(lines.front().rfind("match: ", 0), 0u) << lines.front();
    EXPECT_EQ(lines.back().rfind("result: ", 0), 0u) << lines.back();
    int balls = 0;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rfind("ball ", 0), 0u) << lines[i];
        for (const char* field :
             {" bowler=", " batsman=", " shot=", " runs=", " extras=", " wicket="})
            EXPECT_NE(lines[i].find(field), std::string::npos) << field << " in " << lines[i];
        ++balls;
    }
    EXPECT_GE(balls, 7) << "at least the first innings' first over and a ball of the chase";
    // Neither side bats past its two overs.
    for (const char* overs : {" 2.1 Overs", " 2.2 Overs", " 3.0 Overs"})
        EXPECT_EQ(lines.back().find(overs), std::string::npos) << lines.back();

    EXPECT_EQ(FileText(store), before) << "the demo keeps its preferences in memory";
    EXPECT_EQ(Prefs::GetInt("userCoins"), 1234);

    // Another seed plays another match.
    EXPECT_NE(RunGame("--headless --demo match --overs 2 --seed 8"), first);
}

}  // namespace
