/*
 * Checks the game clock, which reads the device's time and shifts it by the offset taken from the
 * latest server state. Build assembles the real installer around a fake server-state service,
 * while the frame host supplies a device clock that tests move by hand. Store plays the part of
 * the server: it saves a state and announces it. Each test calls Build itself, because some must
 * store a state or set the time zone before the clock starts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Common/Caching/TimeoutCacheValidator.h"
#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/Kernel.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/IServerState.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/IServerStateController.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Time/TimeInstaller.h"
#include "Support/FrameHost.h"

namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Tarnwick::Quillmoor::OnlinePlay::IServerState;
using Tarnwick::Quillmoor::OnlinePlay::IServerStateController;
using Tarnwick::Time::ITimeController;
using Tarnwick::Time::ITimeProvider;

class FakeServerState final : public IServerState {
public:
    explicit FakeServerState(DateTime serverTime) : serverTime_(serverTime) {}
    [[nodiscard]] DateTime ServerTime() const override { return serverTime_; }

private:
    DateTime serverTime_;
};

// A server-state service whose answers the test stores.
class FakeServerStateController final : public IServerStateController {
public:
    [[nodiscard]] Tarnwick::Quillmoor::OnlinePlay::ServerStateChanged& ServerStateChanged() override {
        return changed_;
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IServerState>> GetServerState()
        const override {
        return state_;
    }
    Platform::Async::Task<> Setup(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }

    void Store(DateTime serverTime) {
        // The state is saved before the event goes out, so a listener that calls GetServerState
        // finds the new one.
        state_ = std::make_shared<FakeServerState>(serverTime);
        changed_.Invoke(state_);
    }

private:
    Tarnwick::Quillmoor::OnlinePlay::ServerStateChanged changed_;
    // Null until the first Store, which is how the tests express that no server state has arrived
    // yet.
    std::shared_ptr<const IServerState> state_;
};

// The clock as the application context builds it, over the frame host's fake device clock.
class TimeControllerTest : public ::testing::Test {
protected:
    void Build() {
        container_ = Platform::Di::Container::Create();
        container_->BindInstance<IServerStateController>(server_);
        container_->Install<Tarnwick::Time::TimeInstaller>();
        container_->ResolveRoots();
        kernel_ = std::make_unique<Platform::Di::Kernel>(*container_);
        kernel_->Initialize();
        clock_ = container_->Resolve<ITimeController>();
    }
    void TearDown() override {
        // The kernel is null if Build never ran. The disposal test has already disposed it, so
        // there this is a second call, which must be harmless.
        if (kernel_) {
            kernel_->Dispose();
        }
    }

    [[nodiscard]] DateTime Device() { return host_.Clock().UtcNow(); }

    // Declared first and so destroyed last: the device clock outlives the container, the kernel
    // and the game clock.
    Platform::Testing::FrameHost host_;
    std::shared_ptr<FakeServerStateController> server_ = std::make_shared<FakeServerStateController>();
    std::shared_ptr<Platform::Di::Container> container_;
    std::unique_ptr<Platform::Di::Kernel> kernel_;
    std::shared_ptr<ITimeController> clock_;
};

TEST_F(TimeControllerTest, BeforeAnyServerStateTheClockIsTheDevice) {
    Build();
    EXPECT_EQ(clock_->CurrentUtc(), Device());
    host_.Clock().Advance(TimeSpan::FromHours(3));
    EXPECT_EQ(clock_->CurrentUtc(), Device());
    EXPECT_EQ(clock_->CurrentUtc().Kind(), Platform::DateTimeKind::Utc);
}

TEST_F(TimeControllerTest, TheServerOffsetHoldsUntilTheNextState) {
    Build();
    // This fixes an offset of minus five minutes. With the device at 12:00 the game reads 11:55,
    // and after the device moves to 13:00 it reads 12:55.
    server_->Store(Device() - TimeSpan::FromMinutes(5));
    EXPECT_EQ(clock_->CurrentUtc(), Device() - TimeSpan::FromMinutes(5));

    // A player moving the device clock moves the game's clock the same way, until the next state.
    host_.Clock().Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(clock_->CurrentUtc(), Device() - TimeSpan::FromMinutes(5));

    // The new state replaces the offset and does not add to the old one: it is now minus one hour
    // and five minutes.
    server_->Store(Device() - TimeSpan::FromHours(1) - TimeSpan::FromMinutes(5));
    EXPECT_EQ(clock_->CurrentUtc(), Device() - TimeSpan::FromHours(1) - TimeSpan::FromMinutes(5));
}

TEST_F(TimeControllerTest, LocalTimeIsTheCorrectedTimeInTheDevicesZone) {
    host_.Clock().SetLocalOffset(TimeSpan::FromHours(2));
    Build();
    server_->Store(Device() + TimeSpan::FromMinutes(7));

    EXPECT_EQ(clock_->CurrentLocal() - clock_->CurrentUtc(), TimeSpan::FromHours(2));
    // Both corrections apply together: with the device at 12:00 UTC, the game's UTC is 12:07 and
    // its local time 14:07.
    EXPECT_EQ(clock_->CurrentLocal(), DateTime::Now() + TimeSpan::FromMinutes(7));
}

TEST_F(TimeControllerTest, AStateStoredBeforeStartIsUsedAtOnceAndNoneAfterDisposal) {
    // No clock is listening yet, so it can learn this state only by asking for it when it starts.
    server_->Store(Device() + TimeSpan::FromSeconds(30));
    Build();
    EXPECT_EQ(clock_->CurrentUtc(), Device() + TimeSpan::FromSeconds(30));

    kernel_->Dispose();
    // The event is still raised, but the disposed clock no longer follows it and keeps its offset
    // of 30 seconds.
    server_->Store(Device() - TimeSpan::FromDays(1));
    EXPECT_EQ(clock_->CurrentUtc(), Device() + TimeSpan::FromSeconds(30));
}

TEST_F(TimeControllerTest, BothNamesAreTheSameClock) {
    Build();
    const std::shared_ptr<ITimeProvider> provider = container_->Resolve<ITimeProvider>();
    // The cast comes first because a base part may lie at another address than the whole object;
    // only like pointers can be compared.
    EXPECT_EQ(static_cast<const ITimeProvider*>(clock_.get()), provider.get());
}

TEST_F(TimeControllerTest, CacheTimeOutsFollowTheServerCorrectedClock) {
    Build();
    const Tarnwick::Common::TimeoutCacheValidator validator(Device() + TimeSpan::FromMinutes(5), clock_);
    EXPECT_TRUE(validator.IsValid());
    // The device is behind the server: by the game's clock the five minutes are already over.
    server_->Store(Device() + TimeSpan::FromMinutes(5));
    EXPECT_FALSE(validator.IsValid());
}

}  // namespace
