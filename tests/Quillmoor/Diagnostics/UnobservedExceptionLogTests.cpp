/*
 * Checks that failures nobody awaits, in forgotten tasks or posted work, end up as exception
 * entries in the log and from there in the crash reporter. SetUp installs UnobservedExceptionLog
 * on top of the crash-reporting context and keeps the returned subscription, which ends the
 * installation when disposed. The tests then let tasks go, post failing work or dispose early, and
 * count the entries.
 */
#include "Quillmoor/Diagnostics/UnobservedExceptionLog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CrashReportingFixture.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace {

using DiagnosticsTests::JsonValue;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Engine::LogType;
using Tarnwick::Quillmoor::Diagnostics::UnobservedExceptionLog;

class UnobservedExceptionLogTest : public DiagnosticsTests::CrashReportingFixture {
protected:
    void SetUp() override {
        CrashReportingFixture::SetUp();
        installed_ = UnobservedExceptionLog::Install();
        // Drops whatever set-up logged, so the counts and entry 0 belong to the test.
        Logs().Clear();
    }
    void TearDown() override {
        // Comes before the base removes the context. In the last test this is the second Dispose
        // of the same subscription, so a repeated call has to do nothing.
        installed_.Dispose();
        CrashReportingFixture::TearDown();
    }

    Platform::Subscription installed_;
};

TEST_F(UnobservedExceptionLogTest, AForgottenTaskThatFailsIsOneExceptionEntryNamingWhereItWasLetGo) {
    StartFirebase();
    Logs().Clear();
    const TaskCompletionSource<> upload;
    // The task is still pending when it is let go and fails only afterwards, with nobody left to
    // await it.
    Platform::Async::Forget(upload.GetTask());

    upload.TrySetException(std::make_exception_ptr(std::runtime_error("storage write rejected")));

    ASSERT_EQ(Logs().Count(LogType::Exception), 1);
    const std::string entry = Logs().Entries().at(0).message;
    EXPECT_NE(entry.find("std::runtime_error: storage write rejected"), std::string::npos) << entry;
    EXPECT_NE(entry.find("UnobservedExceptionLogTests.TestBody:"), std::string::npos) << entry;
    const std::vector<JsonValue> reports = CrashlyticsLines("LogException");
    ASSERT_EQ(reports.size(), 1u) << "the crash reporter gets it too";
    EXPECT_NE(reports[0]["message"].get<std::string>().find("storage write rejected"), std::string::npos);
}

TEST_F(UnobservedExceptionLogTest, FailingPostedWorkIsLoggedWithoutAnOriginAndCancellationsStayQuiet) {
    // Of three endings, this error, a cancellation thrown by posted work and a cancelled forgotten
    // task, only the error may be logged. It never went through Forget, so "(unobserved)" stands
    // where an origin would be.
    Platform::Async::Scheduler::Main().Post([] { throw std::logic_error("tick broke"); });
    Platform::Async::Scheduler::Main().Post([] { throw Platform::Async::OperationCanceledException(); });
    const TaskCompletionSource<> cancelled;
    Platform::Async::Forget(cancelled.GetTask());
    cancelled.TrySetCanceled();
    RunFrame();

    ASSERT_EQ(Logs().Count(LogType::Exception), 1);
    EXPECT_NE(Logs().Entries().at(0).message.find("std::logic_error: tick broke\n(unobserved)"),
              std::string::npos)
        << Logs().Entries().at(0).message;
}

TEST_F(UnobservedExceptionLogTest, DisposingTheInstallationGivesTheConsoleHandlerBack) {
    installed_.Dispose();
    ::testing::internal::CaptureStderr();
    Platform::Async::ReportUnobservedException(std::make_exception_ptr(std::runtime_error("after the game")));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("after the game"), std::string::npos);
    // With the installation gone the report goes to stderr, and the log capture stays empty.
    EXPECT_EQ(Logs().Count(LogType::Exception), 0);
}

}  // namespace
