// Data-folder files: they stay inside the data folder, an absent file reads as nothing and
// lines append in order.
#include "platform/core/DataFiles.h"

#include "platform/core/Debug.h"
#include "support/RuntimeTest.h"

namespace {

TEST(DataFiles, NamesWithAFolderPartAreRefused) {
    TempDataDir dir;
    LogCapture log;
    for (const char* name : {"", "..", "../escape.json", "sub/file.json", "a\\b"})
        EXPECT_FALSE(DataFiles::PathOf(name)) << name;
    // One warning for each of the five names, so a refusal that logs nothing or logs twice fails
    // here.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
    auto path = DataFiles::PathOf("standins.json");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->parent_path(), std::filesystem::path(dir.path));
}

TEST(DataFiles, LinesAppendInOrderAndReadBackWhole) {
    TempDataDir dir;
    // Nothing has been written yet, and that must read as no value, not as empty text.
    EXPECT_FALSE(DataFiles::ReadText("events.jsonl"));
    auto path = DataFiles::PathOf("events.jsonl");
    ASSERT_TRUE(path);
    EXPECT_TRUE(DataFiles::AppendLine(*path, "{\"a\":1}"));
    EXPECT_TRUE(DataFiles::AppendLine(*path, "{\"b\":2}"));
    EXPECT_EQ(DataFiles::ReadText("events.jsonl"), "{\"a\":1}\n{\"b\":2}\n");
    LogCapture log;
    // The folder "no" does not exist and AppendLine must not create it: the call returns false and
    // logs one error.
    EXPECT_FALSE(DataFiles::AppendLine(std::filesystem::path(dir.path) / "no" / "such", "x"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
