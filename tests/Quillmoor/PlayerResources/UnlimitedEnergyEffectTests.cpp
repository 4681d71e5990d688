/*
 * Exercises a timed effect whose end time lives in the saved general data, using an in-memory save
 * and a hand-moved clock. The controller starts or extends the effect, while the aggregate reads
 * the result back as an end time, an active flag and whole seconds left. Both work on the same
 * save and clock, so a value written through one is visible through the other. A bus subscription
 * counts the change signals, which lets the tests tell a fresh start from an extension.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectChangedSignal.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectController.h"
#include "ResourceTestSupport.h"
#include "Support/FakeTimeController.h"

namespace Tarnwick::Quillmoor::PlayerResources::Tests {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

class UnlimitedEnergyEffectTest : public ::testing::Test {
protected:
    // The signal is declared before the container's roots are resolved, and the subscription is in
    // place before the controller exists, so a signal raised by the controller cannot be missed.
    UnlimitedEnergyEffectTest() {
        clock->SetUtcNow(start);
        container->Install<Platform::Di::SignalBusInstaller>();
        container->DeclareSignal<Signals::UnlimitedEnergyEffectChangedSignal>();
        container->ResolveRoots();
        bus = container->Resolve<Platform::Di::SignalBus>();
        subscription = bus->Subscribe<Signals::UnlimitedEnergyEffectChangedSignal>(
            [this](const Signals::UnlimitedEnergyEffectChangedSignal& signal) {
                ++signals;
                lastTurnedOn = signal.TurnedOn;
            });
        controller = std::make_unique<UnlimitedEnergyEffectController>(aggregate, bus, saves, clock);
    }

    // Writes the end time straight into the save, bypassing the controller. A negative span puts
    // the end in the past.
    void SetEnd(TimeSpan fromStart) { saves->General().SetUnlimitedEnergyEndTime(start + fromStart); }

    const DateTime start{2025, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc};
    std::shared_ptr<MemorySaveController> saves = std::make_shared<MemorySaveController>();
    std::shared_ptr<Testing::FakeTimeController> clock = std::make_shared<Testing::FakeTimeController>();
    std::shared_ptr<UnlimitedEnergyEffectAggregate> aggregate =
        std::make_shared<UnlimitedEnergyEffectAggregate>(saves, clock);
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<Platform::Di::SignalBus> bus;
    // Members are destroyed in reverse order, so the controller goes first, then this
    // subscription, then the bus it came from.
    Platform::Subscription subscription;
    std::unique_ptr<UnlimitedEnergyEffectController> controller;
    int signals = 0;
    bool lastTurnedOn = false;
};

TEST_F(UnlimitedEnergyEffectTest, NothingSavedIsInactiveWithTheSmallestTimeLeft) {
    EXPECT_FALSE(aggregate->IsEffectActive());
    EXPECT_EQ(aggregate->GetTimeLeftInSeconds(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(aggregate->GetEndTime(), DateTime::MinValue());
}

TEST_F(UnlimitedEnergyEffectTest, AStartFiresOnceAndAnExtensionCountsFromTheSavedEnd) {
    saves->General();
    controller->StartOrContinueEffect(45);
    EXPECT_EQ(aggregate->GetEndTime(), start + TimeSpan::FromSeconds(45));
    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(lastTurnedOn);

    // 15 of the 45 seconds are left here. The extension adds to the saved end, 45 + 120 = 165, not
    // to the current time, which would give 150. The effect was already on, so the signal count
    // stays at 1.
    clock->Advance(TimeSpan::FromSeconds(30));
    controller->StartOrContinueEffect(120);
    EXPECT_EQ(aggregate->GetEndTime(), start + TimeSpan::FromSeconds(165));
    EXPECT_EQ(signals, 1);
}

TEST_F(UnlimitedEnergyEffectTest, TimeLeftTruncatesTowardZeroAndGoesNegativeAfterTheEnd) {
    SetEnd(TimeSpan::FromMilliseconds(2700));
    EXPECT_TRUE(aggregate->IsEffectActive());
    EXPECT_EQ(aggregate->GetTimeLeftInSeconds(), 2);

    // An end equal to the current time already counts as over.
    SetEnd(TimeSpan::Zero());
    EXPECT_FALSE(aggregate->IsEffectActive());

    SetEnd(TimeSpan::FromSeconds(-5));
    EXPECT_EQ(aggregate->GetTimeLeftInSeconds(), -5);
    // -1.9 seconds becomes -1; rounding down would give -2.
    SetEnd(TimeSpan::FromMilliseconds(-1900));
    EXPECT_EQ(aggregate->GetTimeLeftInSeconds(), -1);
}

TEST_F(UnlimitedEnergyEffectTest, AStartAfterTheEndCountsFromNow) {
    // Counting from the old end would give -100 + 60 = -40, an effect over before it began, so an
    // expired end is replaced by now plus 60.
    SetEnd(TimeSpan::FromSeconds(-100));
    controller->StartOrContinueEffect(60);
    EXPECT_EQ(aggregate->GetEndTime(), start + TimeSpan::FromSeconds(60));
    EXPECT_EQ(signals, 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources::Tests
