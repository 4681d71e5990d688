#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Items/IBackPackActionAnalyticsEvent.h"
#include "Quillmoor/Items/IItemStarLevelFeatureUnlockedAnalyticsEvent.h"
#include "Quillmoor/Items/ItemsAnalyticsController.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

class RecordingAnalytics final : public Analytics::IAnalyticsController {
public:
    void StartAnalyticsServices(const std::shared_ptr<Platform::Services::GameServer::ISession>&) override {}
    using IAnalyticsController::HandleSignal;
    void HandleSignal(std::type_index eventType, std::shared_ptr<const void> analyticsEvent) override {
        events.emplace_back(eventType, std::move(analyticsEvent));
    }
    std::vector<std::pair<std::type_index, std::shared_ptr<const void>>> events;
};

TEST(ItemsAnalyticsControllerTest, BackpackActionsAndTheStarLevelGoOutUnderTheirEventInterfaces) {
    auto analytics = std::make_shared<RecordingAnalytics>();
    ItemsAnalyticsController controller(analytics);

    controller.SendBackpackPackAction("Tool3");
    controller.SendBackpackUnpackAction("Tool4");
    controller.SendItemStarLevelFeatureUnlocked();

    ASSERT_EQ(analytics->events.size(), 3U);
    const auto expectAction = [&](std::size_t index, const char* name, const char* id) {
        ASSERT_EQ(analytics->events[index].first, std::type_index(typeid(IBackPackActionAnalyticsEvent)));
        const auto* event =
            static_cast<const IBackPackActionAnalyticsEvent*>(analytics->events[index].second.get());
        EXPECT_EQ(event->EventName(), name);
        EXPECT_EQ(event->ItemId(), id);
    };
    expectAction(0, "pack", "Tool3");
    expectAction(1, "unpack", "Tool4");
    EXPECT_EQ(analytics->events[2].first,
              std::type_index(typeid(IItemStarLevelFeatureUnlockedAnalyticsEvent)));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items
