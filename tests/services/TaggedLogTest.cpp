// Tagged lines: the "[tag] message" form, information only with "UseLogs" on, warnings and
// errors always.
#include "services/TaggedLog.h"

#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "services/MonetizationPrefs.h"
#include "support/RuntimeTest.h"

namespace {

TEST(TaggedLog, InformationNeedsUseLogsWarningsAndErrorsAlwaysShow) {
    TempDataDir dir;
    LogCapture log;
    // Logged before EnableLogs, so this line must be dropped, while the warning and the exception
    // after it get through.
    TaggedLog::LogTagged(LogTag::Admob, "quiet");
    TaggedLog::LogTaggedWarning(LogTag::Applovin, "careful");
    TaggedLog::LogException(LogTag::Dispatcher, std::runtime_error("boom"));
    EXPECT_FALSE(log.Contains("quiet"));
    EXPECT_TRUE(log.Contains("[Applovin] careful"));
    EXPECT_TRUE(log.Contains("[Dispatcher] Exception > Message : boom, StackTrace : "));

    // Stores the switch as 1; it takes effect on the very next tagged line, with no restart.
    MonetizationPrefs::EnableLogs();
    EXPECT_EQ(Prefs::GetInt("UseLogs"), 1);
    TaggedLog::LogTagged(LogTag::AppCycle, "loud");
    // Ends the test when nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text, "[AppCycle] loud");
    EXPECT_EQ(log.Lines().back().level, LogLevel::Info);
}

}  // namespace
