/*
 * Tests cached tasks and values together with the validators that decide whether they are still
 * fresh. The entries take a validator at construction and ask it later, so a test makes an entry
 * stale by acting on the validator or clock it kept. Task tests drive completion by hand through a
 * TaskCompletionSource, which fixes the order of get, cancel and complete without threads or
 * delays. Stale reads are observed through captured log messages, because they still return the
 * stored result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Common/Caching/CachedTask.h"
#include "Common/Caching/CachedValue.h"
#include "Common/Caching/CompositeCacheValidator.h"
#include "Common/Caching/OnDemandCacheValidator.h"
#include "Common/Caching/TimeoutCacheValidator.h"
#include "Common/Interfaces/IUtcClock.h"
#include "LogCapture.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace {

using namespace Tarnwick::Common;
using Platform::DateTime;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Engine::LogType;

// Only the first line of the logged message. The tests add a line break and the name of the
// reading method, then compare that as a prefix.
constexpr const char* StaleWarning = "Attempting to get cached task result of invalid cached task.";

// Time stands still until Set is called, and Set may move it backwards as well as forwards.
class FakeClock final : public Tarnwick::Interfaces::IUtcClock {
public:
    explicit FakeClock(DateTime now) : now_(now) {}
    [[nodiscard]] DateTime CurrentUtc() const override { return now_; }
    void Set(DateTime now) { now_ = now; }

private:
    DateTime now_;
};

// Answers as told and counts how often it was asked.
class CountingValidator final : public ICacheValidator {
public:
    explicit CountingValidator(bool valid) : valid_(valid) {}
    [[nodiscard]] bool IsValid() const override {
        ++asked;
        return valid_;
    }
    // Mutable because IsValid is const in the interface but still has to count its calls.
    mutable int asked = 0;

private:
    bool valid_;
};

std::shared_ptr<OnDemandCacheValidator> Valid() {
    return std::make_shared<OnDemandCacheValidator>();
}

// Invalidated before it is handed out, so an entry built with it is stale from its first read.
std::shared_ptr<OnDemandCacheValidator> Invalid() {
    auto validator = std::make_shared<OnDemandCacheValidator>();
    validator->InvalidateCache();
    return validator;
}

TEST(CachedTask, CallersWhileInFlightShareTheOneCall) {
    TaskCompletionSource<int> call;
    int started = 0;
    auto start = [&] {
        ++started;
        return call.GetTask();
    };
    // start() runs here, while the argument is evaluated. The entry receives the running task and
    // not the function, so later gets have nothing to start again and the counter stays at 1.
    const CachedTask<int> cached(start(), Valid());

    const Task<int> first = cached.GetResultAsync();
    const Task<int> second = cached.GetResultAsync();
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(cached.Task().IsCompleted());

    call.TrySetResult(42);
    EXPECT_EQ(first.Result(), 42);
    EXPECT_EQ(second.Result(), 42);
    EXPECT_EQ(cached.GetResultAsync().Result(), 42);  // after completion: at once
    EXPECT_EQ(started, 1);
}

TEST(CachedTask, AnAlreadyCompletedCallIsCachedBeforeTheConstructorReturns) {
    const CachedTask<std::string> cached(Task<std::string>::FromResult("done"), Valid());
    ASSERT_TRUE(cached.Task().IsCompleted());
    EXPECT_EQ(cached.GetResultAsync().Result(), "done");
}

TEST(CachedTask, AFailureIsRethrownOnEveryGetWhileTheEntryStaysValid) {
    TaskCompletionSource<int> call;
    const CachedTask<int> cached(call.GetTask(), Valid());
    call.TrySetException(std::make_exception_ptr(std::runtime_error("server said no")));

    // Two rounds, because the first get must not use up the stored failure.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Task<int> get = cached.GetResultAsync();
        ASSERT_TRUE(get.IsFaulted());
        EXPECT_THROW(
            {
                try {
                    (void)get.Result();
                } catch (const std::runtime_error& error) {
                    EXPECT_STREQ(error.what(), "server said no");
                    // The catch block is there to check the text. Without this rethrow the
                    // exception would end here and EXPECT_THROW would report that nothing was
                    // thrown.
                    throw;
                }
            },
            std::runtime_error);
    }
    // Validity comes from the validator alone: a failed call does not make its entry stale.
    EXPECT_TRUE(cached.IsValid());
}

TEST(CachedTask, ACancelledCallThrowsCancellation) {
    TaskCompletionSource<int> call;
    const CachedTask<int> cached(call.GetTask(), Valid());
    call.TrySetCanceled();

    EXPECT_TRUE(cached.Task().IsCanceled());
    const Task<int> get = cached.GetResultAsync();
    // Cancellation is passed on as cancellation and not turned into a fault.
    EXPECT_TRUE(get.IsCanceled());
    EXPECT_THROW((void)get.Result(), OperationCanceledException);
}

TEST(CachedTask, AStaleEntryWarnsOnceAndStillAnswers) {
    // Created before the read, so that the warning is captured.
    CommonTests::LogCapture log;
    const CachedTask<int> cached(Task<int>::FromResult(7), Invalid());

    EXPECT_EQ(cached.GetResultAsync().Result(), 7);
    const auto warnings = log.Messages(LogType::Warning);
    // An ASSERT and not an EXPECT, because the next check indexes element 0 and must not run on an
    // empty list.
    ASSERT_EQ(warnings.size(), 1u);
    // Calling rfind with position 0 can match only at the start, so a result of 0 means "begins
    // with". Whatever follows the colon is left unchecked.
    EXPECT_EQ(warnings[0].rfind(std::string(StaleWarning) + "\nCachedTask.GetResultAsync:", 0), 0u)
        << warnings[0];
}

TEST(CachedTask, ATokenCancelledWhileWaitingThrowsOnlyOnceTheCallCompletes) {
    TaskCompletionSource<int> call;
    const CachedTask<int> cached(call.GetTask(), Valid());
    CancellationTokenSource cts;

    const Task<int> get = cached.GetResultAsync(cts.Token());
    cts.Cancel();
    // Cancelling does not end the wait early. The token takes effect only once the shared call has
    // finished.
    EXPECT_FALSE(get.IsCompleted());

    call.TrySetResult(3);
    // The get must be complete by the time TrySetResult returns, as nothing here waits for it.
    ASSERT_TRUE(get.IsCompleted());
    EXPECT_THROW((void)get.Result(), OperationCanceledException);
    EXPECT_EQ(cached.GetResultAsync().Result(), 3);  // other callers are unaffected
}

TEST(CachedTask, WorksForCallsWithoutAResult) {
    TaskCompletionSource<> call;
    const CachedTask<void> cached(call.GetTask(), Valid());
    const Task<> get = cached.GetResultAsync();
    call.TrySetResult();
    EXPECT_TRUE(get.IsCompletedSuccessfully());
}

TEST(CachedTask, TheWaitOutlivesTheEntry) {
    TaskCompletionSource<int> call;
    // Held by pointer so that the test can destroy the entry while a get is still pending.
    auto cached = std::make_unique<CachedTask<int>>(call.GetTask(), Valid());
    const Task<int> get = cached->GetResultAsync();
    // From here the pending get must own all it needs: reaching back into the entry on completion
    // would touch freed memory.
    cached.reset();  // the owner replaced its entry
    call.TrySetResult(5);
    EXPECT_EQ(get.Result(), 5);
}

TEST(CachedValue, AStaleValueWarnsAndIsStillReturned) {
    CommonTests::LogCapture log;
    const auto validator = Valid();
    const CachedValue<std::string> cached("profile", validator);
    EXPECT_EQ(cached.Value(), "profile");
    // A fresh read logs nothing, so the single warning counted below belongs to the stale read.
    EXPECT_TRUE(log.Entries().empty());

    validator->InvalidateCache();
    // Asking for validity is silent. If it warned too, the count below would be 2.
    EXPECT_FALSE(cached.IsValid());
    EXPECT_EQ(cached.Value(), "profile");
    const auto warnings = log.Messages(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind(std::string(StaleWarning) + "\nCachedValue.Value:", 0), 0u) << warnings[0];
}

TEST(CachedValue, ServesAsTheValidatorOfAnotherEntry) {
    const auto inner = Valid();
    const auto guard = std::make_shared<CachedValue<int>>(1, inner);
    // A chain of three: the composite asks the guard, and the guard asks inner. Invalidating inner
    // shows in the composite at once, so no level may remember an earlier answer.
    const CompositeCacheValidator composite{guard, Valid()};
    EXPECT_TRUE(composite.IsValid());
    inner->InvalidateCache();
    EXPECT_FALSE(composite.IsValid());
}

TEST(TimeoutCacheValidator, ValidStrictlyBeforeTheEndTime) {
    const DateTime end(2024, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc);
    // Starts one tick before the end. The cases are end - 1 valid, end itself invalid and end + 1
    // invalid, which pins the comparison to "now < end".
    const auto clock = std::make_shared<FakeClock>(DateTime(end.Ticks() - 1, Platform::DateTimeKind::Utc));
    const TimeoutCacheValidator validator(end, clock);

    EXPECT_TRUE(validator.IsValid());
    clock->Set(end);
    EXPECT_FALSE(validator.IsValid());
    clock->Set(DateTime(end.Ticks() + 1, Platform::DateTimeKind::Utc));
    EXPECT_FALSE(validator.IsValid());
    // A server correction that moves the clock back makes the entry usable again.
    clock->Set(DateTime(end.Ticks() - 10, Platform::DateTimeKind::Utc));
    // Holds only if the validator compares with the clock on each call and does not latch the
    // expiry it has already reported.
    EXPECT_TRUE(validator.IsValid());
}

TEST(CompositeCacheValidator, EmptyIsValid) {
    // With no members there is nothing to reject the entry.
    EXPECT_TRUE(CompositeCacheValidator({}).IsValid());
}

TEST(CompositeCacheValidator, StopsAtTheFirstInvalidMember) {
    const auto first = std::make_shared<CountingValidator>(true);
    const auto second = std::make_shared<CountingValidator>(false);
    const auto third = std::make_shared<CountingValidator>(true);
    const CompositeCacheValidator composite{first, second, third};

    EXPECT_FALSE(composite.IsValid());
    EXPECT_EQ(first->asked, 1);
    EXPECT_EQ(second->asked, 1);
    // Order matters: the second member already settles the answer, so the third is never asked.
    EXPECT_EQ(third->asked, 0);
}

TEST(OnDemandCacheValidator, StaysInvalidAfterInvalidateCache) {
    OnDemandCacheValidator validator;
    EXPECT_TRUE(validator.IsValid());
    validator.InvalidateCache();
    EXPECT_FALSE(validator.IsValid());
    // Invalidating twice must be harmless; it is not a toggle.
    validator.InvalidateCache();
    EXPECT_FALSE(validator.IsValid());
}

}  // namespace
