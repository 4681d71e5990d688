/*
 * Sends three analytics messages through the controller and checks what reaches the recorder. Each
 * recorded event carries the type it was sent under, and that has to be the event's interface, not
 * a concrete class. The pack and unpack actions share one interface and differ by name and item
 * id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Items/IBackPackActionAnalyticsEvent.h"
#include "Quillmoor/Items/IItemStarLevelFeatureUnlockedAnalyticsEvent.h"
#include "Quillmoor/Items/ItemsAnalyticsController.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

using Quillmoor::Testing::RecordingAnalytics;

TEST(ItemsAnalyticsControllerTest, BackpackActionsAndTheStarLevelGoOutUnderTheirEventInterfaces) {
    auto analytics = std::make_shared<RecordingAnalytics>();
    ItemsAnalyticsController controller(analytics);

    controller.SendBackpackPackAction("Tool3");
    controller.SendBackpackUnpackAction("Tool4");
    controller.SendItemStarLevelFeatureUnlocked();

    // Stops the test unless all three events arrived, because the checks below index into the
    // list.
    ASSERT_EQ(analytics->Events().size(), 3U);
    const auto expectAction = [&](std::size_t index, const char* name, const char* id) {
        // The type is confirmed before the static_cast, which checks nothing by itself. A failed
        // ASSERT leaves only this lambda, and that is enough to skip the cast.
        ASSERT_EQ(analytics->Events()[index].type, std::type_index(typeid(IBackPackActionAnalyticsEvent)));
        const auto* event =
            static_cast<const IBackPackActionAnalyticsEvent*>(analytics->Events()[index].event.get());
        EXPECT_EQ(event->EventName(), name);
        EXPECT_EQ(event->ItemId(), id);
    };
    expectAction(0, "pack", "Tool3");
    expectAction(1, "unpack", "Tool4");
    EXPECT_EQ(analytics->Events()[2].type,
              std::type_index(typeid(IItemStarLevelFeatureUnlockedAnalyticsEvent)));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items
