/*
 * Forgets tasks that end in different ways, runs simulated frames, and checks which endings reach
 * the unobserved-exception handler. The fixture installs a handler that collects the exceptions in
 * a vector, which the tests read after the frames have run. Tests that need another handler
 * replace it in their own body, and TearDown restores the default whichever one was installed.
 */
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Support/FrameHost.h"

namespace {

using namespace Platform::Async;
using Platform::Testing::FrameHost;

class ForgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda captures the fixture, so it has to be uninstalled in TearDown, before the
        // vector it writes to is destroyed.
        SetUnobservedExceptionHandler([this](std::exception_ptr e) { reported.push_back(e); });
    }
    void TearDown() override { SetUnobservedExceptionHandler(nullptr); }

    FrameHost host{100};
    std::vector<std::exception_ptr> reported;
};

Task<> FailsAfterDelay(int ms, const char* what) {
    co_await Delay(ms);
    throw std::runtime_error(what);
}

Task<> EndsAfter(Task<> wait) {
    co_await wait;
}

TEST_F(ForgetTest, AFailureInAForgottenTaskReachesTheHandlerExactlyOnce) {
    Forget(FailsAfterDelay(200, "gift lost"));
    // At 100 ms a frame, the 200 ms delay is still pending after this one.
    host.RunFrame();
    EXPECT_TRUE(reported.empty());
    // Running well past the deadline would expose a second report of the same failure.
    host.RunFrames(5);
    ASSERT_EQ(reported.size(), 1u);
    try {
        std::rethrow_exception(reported[0]);
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "gift lost");
    }
}

TEST_F(ForgetTest, AnAlreadyFailedTaskIsReportedAtOnce) {
    Forget(Task<int>::FromException(std::make_exception_ptr(std::logic_error("early"))));
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(ForgetTest, SuccessAndCancellationAreNotReported) {
    CancellationTokenSource cts;
    Forget(EndsAfter(Delay(100)));
    Forget(EndsAfter(Delay(1000, cts.Token())));
    // Two frames finish the 100 ms wait, while the 1000 ms one is still pending and ends through
    // its token.
    host.RunFrames(2);
    cts.Cancel();
    host.RunFrame();
    EXPECT_TRUE(reported.empty());
}

TEST_F(ForgetTest, TheHandlerWithOriginLearnsWhereTheTaskWasForgotten) {
    std::vector<UnobservedOrigin> origins;
    SetUnobservedExceptionHandlerWithOrigin(
        [&origins](std::exception_ptr, const UnobservedOrigin& origin) { origins.push_back(origin); });
    // This must stay directly above the Forget call, because the expected origin is the line after
    // this one.
    const unsigned line = __LINE__ + 1;
    Forget(Task<>::FromException(std::make_exception_ptr(std::runtime_error("lost"))));
    ReportUnobservedException(std::make_exception_ptr(std::runtime_error("posted")));

    ASSERT_EQ(origins.size(), 2u);
    EXPECT_EQ(origins[0].line, line);
    EXPECT_NE(std::string(origins[0].file).find("ForgetTest.cpp"), std::string::npos);
    // An exception reported directly never passed through Forget, so it carries no origin.
    EXPECT_FALSE(origins[1].IsKnown());
}

TEST_F(ForgetTest, ACancellationReportedFromPostedWorkIsNotAFailure) {
    ReportUnobservedException(std::make_exception_ptr(OperationCanceledException()));
    EXPECT_TRUE(reported.empty());
}

TEST_F(ForgetTest, TheDefaultHandlerWritesTheErrorToStderr) {
    SetUnobservedExceptionHandler(nullptr);
    ::testing::internal::CaptureStderr();
    Forget(Task<>::FromException(std::make_exception_ptr(std::runtime_error("visible failure"))));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("visible failure"), std::string::npos);
}

TEST_F(ForgetTest, AThrowingHandlerFallsBackToStderrInsteadOfEscaping) {
    SetUnobservedExceptionHandler([](std::exception_ptr) { throw std::runtime_error("handler broke"); });
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(ReportUnobservedException(std::make_exception_ptr(std::runtime_error("original"))));
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Both texts are required: a failing handler must not hide the error it was given.
    EXPECT_NE(err.find("original"), std::string::npos);
    EXPECT_NE(err.find("handler broke"), std::string::npos);
}

}  // namespace
