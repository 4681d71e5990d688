/*
 * Sends a delivery-started event and an unlocked event through the controller, then fetches each
 * from a recording dispatcher by its interface and checks its fields.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentDeliveryStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentsUnlockedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentsAnalyticsController.h"
#include "TaskTestSupport.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

// The providers route by the interface an event is sent as, so that is what is checked.
TEST(ShipmentsAnalyticsControllerTest, EachEventGoesOutAtOnceAsItsInterface) {
    const auto dispatcher = std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    ShipmentsAnalyticsController analytics(dispatcher);

    analytics.SendShipmentDeliveryStarted(3, "Shipment");
    analytics.SendShipmentsUnlocked();

    const auto deliveries = dispatcher->EventsOf<IShipmentDeliveryStartedAnalyticsEvent>();
    ASSERT_EQ(deliveries.size(), 1U);
    EXPECT_EQ(deliveries[0]->Level(), 3);
    EXPECT_EQ(deliveries[0]->TaskName(), "Shipment");
    EXPECT_STREQ(deliveries[0]->EventName(), "timetask_delivery_started");
    // Comparing the dumped text pins key order and number form along with the values. The name is
    // lowercased here and joined to the level, so "Shipment" at level 3 becomes "shipment_3",
    // while TaskName() keeps its capital.
    EXPECT_EQ(deliveries[0]->Parameters().dump(),
              R"({"task_name":"shipment","level":3,"task_id":"shipment_3"})");
    const auto unlocks = dispatcher->EventsOf<IShipmentsUnlockedAnalyticsEvent>();
    ASSERT_EQ(unlocks.size(), 1U);
    EXPECT_STREQ(unlocks[0]->AchievementId(), "Shipments");
    // The total rules out a second copy or an extra event recorded under some other interface.
    EXPECT_EQ(dispatcher->Events().size(), 2U);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
