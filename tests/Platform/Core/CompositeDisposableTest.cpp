/*
 * Tests a group that owns things to be released, checking when and in which order it lets them go.
 * Entries go in either as a Subscription that runs a lambda or as a shared Recorder, and both
 * write a name into a local log whose content proves which releases ran. The log is declared
 * before the group in each test, so it is still alive when the group's destructor releases what is
 * left.
 */
#include "Platform/Core/CompositeDisposable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Platform::CompositeDisposable;
using Platform::IDisposable;
using Platform::Subscription;

namespace {

// Logs on each call without guarding against repeats, so a double release by the group would show.
class Recorder final : public IDisposable {
public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Dispose() override { log_.push_back(name_); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// The lambda copies the name but only refers to the log, so the log must outlive the returned
// Subscription.
Subscription Logging(std::vector<std::string>& log, const std::string& name) {
    return Subscription([&log, name] { log.push_back(name); });
}

}  // namespace

TEST(CompositeDisposable, DisposesEverythingOnceInTheOrderAdded) {
    std::vector<std::string> log;
    CompositeDisposable group;
    group.Add(Logging(log, "a"));
    group.Add(std::make_shared<Recorder>(log, "b"));
    group.Add(Logging(log, "c"));
    group.Add(std::shared_ptr<IDisposable>());  // ignored
    EXPECT_EQ(group.Count(), 3u);

    group.Dispose();
    group.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(group.IsDisposed());
    EXPECT_EQ(group.Count(), 0u);
}

TEST(CompositeDisposable, AddingAfterDisposeReleasesAtOnce) {
    std::vector<std::string> log;
    CompositeDisposable group;
    group.Dispose();
    group.Add(Logging(log, "late sub"));
    group.Add(std::make_shared<Recorder>(log, "late disposable"));
    EXPECT_EQ(log, (std::vector<std::string>{"late sub", "late disposable"}));
    EXPECT_EQ(group.Count(), 0u);
}

TEST(CompositeDisposable, ClearReleasesButKeepsCollecting) {
    std::vector<std::string> log;
    CompositeDisposable group;
    group.Add(Logging(log, "first"));
    group.Clear();
    group.Add(Logging(log, "second"));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(group.IsDisposed());
    EXPECT_EQ(group.Count(), 1u);
}

TEST(CompositeDisposable, DestructionAndMoveAssignmentRelease) {
    std::vector<std::string> log;
    {
        CompositeDisposable group;
        group.Add(std::make_shared<Recorder>(log, "scoped"));
        CompositeDisposable other;
        other.Add(Logging(log, "replaced"));
        // Move assignment first releases what other held, which logs "replaced"; "scoped" merely
        // changes owner and is logged at the closing brace.
        other = std::move(group);
        EXPECT_EQ(log, (std::vector<std::string>{"replaced"}));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"replaced", "scoped"}));
}

TEST(CompositeDisposable, AReleaseThatTouchesTheGroupAgainIsSafe) {
    std::vector<std::string> log;
    CompositeDisposable group;
    // This runs inside Dispose: the late Add has to release at once, and the nested Dispose must
    // return without running the lambda again.
    group.Add(Subscription([&] {
        log.push_back("outer");
        group.Add(Logging(log, "added while disposing"));
        group.Dispose();
    }));
    group.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "added while disposing"}));
}
