/*
 * Tests the energy maximum, the time until energy is full and the estimate for a later moment, all
 * against a fixed clock. The expected values follow from one unit of energy every two minutes.
 * Stored energy and its maximum come from the save, and registered increments are added on top for
 * as long as their handles live.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/PlayerResources/EnergyController.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "ResourceTestSupport.h"
#include "Support/FakeTimeController.h"

namespace Tarnwick::Quillmoor::PlayerResources::Tests {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;

class EnergyControllerTest : public ::testing::Test {
protected:
    // The clock is set before each test body runs, so estimates are measured from the same moment
    // in all tests.
    EnergyControllerTest() { clock->SetUtcNow(now); }

    void SetEnergy(int energy, int max) {
        saves->General().SetEnergy(energy);
        saves->General().SetMaxEnergy(max);
    }
    [[nodiscard]] Tarnwick::Common::Option<TimeSpan> Full() const {
        return controller.GetTimeWhenEnergyIsFull();
    }

    const DateTime now{2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc};
    std::shared_ptr<MemorySaveController> saves = std::make_shared<MemorySaveController>();
    std::shared_ptr<Testing::FakeTimeController> clock = std::make_shared<Testing::FakeTimeController>();
    // Declared last because it is built from saves and clock, which have to exist first.
    EnergyController controller{std::make_shared<PlayerResourceProvider>(saves), saves, clock};
};

// With 45 of 60 and an increment of 30 the maximum is 90, so 45 units are missing and take 90
// minutes. Disposing the first handle leaves 60 + 5 = 65. Once only 60 is left, 15 units take 30
// minutes.
TEST_F(EnergyControllerTest, IncrementHandlesRaiseTheMaximumUntilDisposedOnce) {
    SetEnergy(45, 60);
    auto handle = controller.RegisterMaxEnergyIncrement(30);
    EXPECT_EQ(controller.GetMaxEnergy(), 90);
    EXPECT_EQ(Full(), Tarnwick::Common::Option<TimeSpan>(TimeSpan::FromMinutes(90)));
    auto other = controller.RegisterMaxEnergyIncrement(5);
    handle->Dispose();
    EXPECT_EQ(controller.GetMaxEnergy(), 65);
    // A second Dispose must not take the 30 off again, which would give 35.
    handle->Dispose();
    EXPECT_EQ(controller.GetMaxEnergy(), 65);
    other.reset();  // destruction removes it too
    EXPECT_EQ(controller.GetMaxEnergy(), 60);
    EXPECT_EQ(Full(), Tarnwick::Common::Option<TimeSpan>(TimeSpan::FromMinutes(30)));
}

// Nine minutes hold four whole units, so 20 becomes 24, and 3:59 holds just one. Five hours would
// add 150, but the result stops at the maximum of 60.
TEST_F(EnergyControllerTest, EstimatesCountWholeUnitsFromNowUpToTheMaximum) {
    SetEnergy(20, 60);
    EXPECT_EQ(controller.GetEstimatedEnergyAt(now + TimeSpan::FromMinutes(9)), 24);
    EXPECT_EQ(controller.GetEstimatedEnergyAt(now + TimeSpan::FromSeconds(3 * 60 + 59)), 21);
    EXPECT_EQ(controller.GetEstimatedEnergyAt(now + TimeSpan::FromHours(5)), 60);

    // The capture starts after the earlier estimates, so the single message belongs to the call
    // for a past time, which returns the current energy.
    LogCapture log;
    EXPECT_EQ(controller.GetEstimatedEnergyAt(now - TimeSpan::FromMinutes(1)), 20);
    ASSERT_EQ(log.Messages().size(), 1U);
    EXPECT_EQ(log.Messages()[0], "Tried to get an estimate of energy from the past.");
}

// Energy may be stored above the maximum. The estimate is capped even so, and gives 60 although 70
// is held now.
TEST_F(EnergyControllerTest, EnergyAboveTheMaximumIsFullAndEstimatesAreCapped) {
    SetEnergy(70, 60);
    EXPECT_TRUE(controller.HasMaxEnergy());
    EXPECT_FALSE(Full().HasValue());
    EXPECT_FALSE(controller.IsEnergyRecharging());
    EXPECT_EQ(controller.GetEstimatedEnergyAt(now + TimeSpan::FromHours(2)), 60);
}

// Energy and stored maximum both count as 0 here, so the increment alone gives 25, and 25 units
// take 50 minutes. A time until full can therefore exist while IsEnergyRecharging is false.
TEST_F(EnergyControllerTest, WithoutAGeneralSubSaveNothingIsRechargingYetTheHandleCounts) {
    const auto handle = controller.RegisterMaxEnergyIncrement(25);
    EXPECT_EQ(controller.GetEnergy(), 0);
    EXPECT_EQ(controller.GetMaxEnergy(), 25);
    EXPECT_FALSE(controller.HasMaxEnergy());
    EXPECT_EQ(Full(), Tarnwick::Common::Option<TimeSpan>(TimeSpan::FromMinutes(50)));
    EXPECT_FALSE(controller.IsEnergyRecharging());

    SetEnergy(10, 20);
    EXPECT_TRUE(controller.IsEnergyRecharging());
}

// The controller is gone when the block ends, so the handle must not reach into it, neither on
// Dispose nor when it is destroyed.
TEST_F(EnergyControllerTest, AHandleOutlivingItsControllerIsHarmless) {
    std::unique_ptr<Platform::IDisposable> handle;
    {
        EnergyController shortLived{std::make_shared<PlayerResourceProvider>(saves), saves, clock};
        handle = shortLived.RegisterMaxEnergyIncrement(3);
    }
    handle->Dispose();
    handle.reset();
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources::Tests
