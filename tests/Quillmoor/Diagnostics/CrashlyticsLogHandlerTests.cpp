/*
 * Follows log entries from TWDebug or Debug through the QuillmoorLogHandler chain into
 * CrashlyticsLogHandler and on to Crashlytics. Warnings arrive there as "Log" lines and errors
 * from TWDebug as "LogException" reports, but nothing is forwarded before StartFirebase. The
 * console capture behind Logs() stays in the chain and receives entries before the start as well
 * as after it.
 */
#include "Quillmoor/Diagnostics/CrashlyticsLogHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "CrashReportingFixture.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/Diagnostics/QuillmoorLogHandler.h"

namespace {

using DiagnosticsTests::JsonValue;
using Platform::Engine::Debug;
using Platform::Engine::LogType;
using Tarnwick::TWDebug;
using Tarnwick::Quillmoor::Diagnostics::CrashlyticsLogHandler;
using Tarnwick::Quillmoor::Diagnostics::QuillmoorLogHandler;

class CrashlyticsLogHandlerTest : public DiagnosticsTests::CrashReportingFixture {};

TEST_F(CrashlyticsLogHandlerTest, TheContextInstallsTheChainOverTheConsoleHandler) {
    const auto chain = container_->Resolve<QuillmoorLogHandler>();

    EXPECT_EQ(Debug::GetLogHandler().get(), chain.get());
    ASSERT_EQ(chain->LogHandlers().size(), 2u);
    EXPECT_NE(dynamic_cast<CrashlyticsLogHandler*>(chain->LogHandlers()[0].get()), nullptr);
    EXPECT_EQ(chain->LogHandlers()[1].get(), &Logs());
}

TEST_F(CrashlyticsLogHandlerTest, WarningsReachTheReporterOnlyOnceFirebaseHasStarted) {
    TWDebug::LogWarning("Energy refill skipped");
    EXPECT_TRUE(CrashlyticsLines("Log").empty());
    EXPECT_EQ(Logs().Count(LogType::Warning, "Energy refill skipped"), 1);

    StartFirebase();
    // Removes the warning from before the start, so that entry 0 below is the second one.
    Logs().Clear();
    TWDebug::LogWarning("Energy refill skipped");

    const std::vector<JsonValue> lines = CrashlyticsLines("Log");
    ASSERT_EQ(lines.size(), 1u);
    const std::string console = Logs().Entries().at(0).message;
    EXPECT_EQ(lines[0]["message"], console);
    // A search that may only match at position 0 is a prefix test. The prefix contains this source
    // file's name and the test's method name, so renaming the file changes the expected text.
    EXPECT_EQ(console.rfind("Energy refill skipped\nCrashlyticsLogHandlerTests.TestBody:", 0), 0u) << console;
}

TEST_F(CrashlyticsLogHandlerTest, AnErrorBecomesANonFatalReportNotALogLine) {
    StartFirebase();

    // The facade turns an error into an exception entry. Debug::LogFormat with LogType::Error,
    // used in the next test, gives a "Log" line instead.
    TWDebug::LogError("Board save missing");

    EXPECT_TRUE(CrashlyticsLines("Log").empty());
    const std::vector<JsonValue> reports = CrashlyticsLines("LogException");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["message"].get<std::string>().rfind("Board save missing\n", 0), 0u);
}

TEST_F(CrashlyticsLogHandlerTest, OnlyWarningsAndErrorsPassAsLines) {
    StartFirebase();
    struct Case {
        LogType type;
        bool forwarded;
    };
    const Case cases[] = {{LogType::Log, false},
                          {LogType::Assert, false},
                          {LogType::Exception, false},
                          {LogType::Warning, true},
                          {LogType::Error, true}};
    for (const Case& c : cases) {
        // The log file keeps growing through the loop, so each case compares the count before and
        // after: the warning takes it from 0 to 1, the error from 1 to 2.
        const std::size_t before = CrashlyticsLines("Log").size();
        Debug::LogFormat(c.type, nullptr, "engine line");
        EXPECT_EQ(CrashlyticsLines("Log").size() - before, c.forwarded ? 1u : 0u) << ToString(c.type);
    }
}

TEST_F(CrashlyticsLogHandlerTest, ExceptionsBeforeFirebaseHasStartedAreDropped) {
    Debug::LogException(std::runtime_error("early failure"));
    Debug::LogError("early error");

    EXPECT_TRUE(CrashlyticsLines("LogException").empty());
    EXPECT_TRUE(CrashlyticsLines("Log").empty());
    // The exception is dropped for the reporter only; the console still has it.
    EXPECT_EQ(Logs().Count(LogType::Exception, "early failure"), 1);
}

}  // namespace
