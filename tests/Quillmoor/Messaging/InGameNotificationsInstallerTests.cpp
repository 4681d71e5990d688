/*
 * Installs the installer into a fresh container, builds a signal bus over that container and
 * checks that the daily and event badge counts can both be subscribed to and fired. The install
 * comes before the bus is built, so the bus works over declarations already in place. Both
 * subscribers write into one shared vector, which shows that each ran and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Gameplay/Signals/DailyTaskNotificationUpdateSignal.h"
#include "Quillmoor/Gameplay/Signals/EventTaskNotificationUpdateSignal.h"
#include "Quillmoor/Messaging/InGameNotificationsInstaller.h"

namespace Tarnwick::Quillmoor::Messaging {
namespace {

using Gameplay::Signals::DailyTaskNotificationUpdateSignal;
using Gameplay::Signals::EventTaskNotificationUpdateSignal;

TEST(InGameNotificationsInstallerTest, DeclaresBothBadgeCountsOnTheContextsBus) {
    const auto container = Platform::Di::Container::Create();
    container->Install<InGameNotificationsInstaller>();
    Platform::Di::SignalBus bus(*container);
    std::vector<int32_t> counts;
    const auto daily = bus.Subscribe<DailyTaskNotificationUpdateSignal>(
        [&counts](const DailyTaskNotificationUpdateSignal& signal) {
            counts.push_back(signal.CompleteCount());
        });
    const auto events = bus.Subscribe<EventTaskNotificationUpdateSignal>(
        [&counts](const EventTaskNotificationUpdateSignal& signal) {
            // The sign is flipped so one vector tells the two sources apart: firing daily 3 and
            // then event 2 must leave {3, -2}.
            counts.push_back(-signal.CompleteCount());
        });

    bus.Fire(DailyTaskNotificationUpdateSignal(3));
    bus.Fire(EventTaskNotificationUpdateSignal(2));

    EXPECT_TRUE(container->IsSignalDeclared<DailyTaskNotificationUpdateSignal>());
    EXPECT_TRUE(container->IsSignalDeclared<EventTaskNotificationUpdateSignal>());
    EXPECT_EQ(counts, (std::vector<int32_t>{3, -2}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Messaging
