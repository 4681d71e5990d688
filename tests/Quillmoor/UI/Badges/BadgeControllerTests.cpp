/*
 * Checks BadgeController without a user interface: which badges it picks for a given number of
 * places, in what order it returns them, and when it announces a change. Picking and ordering are
 * two steps, sticky badges being chosen first and the chosen ones then sorted by ending time. A
 * last test covers how TimedBadge treats an empty action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/UI/Badges/BadgeController.h"
#include "Quillmoor/UI/Badges/TimedBadge.h"

namespace Tarnwick::Quillmoor::UI::Badges {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Badges = std::vector<std::shared_ptr<ITimedBadge>>;

const DateTime kNow = DateTime::FromUnixTimeSeconds(1'700'000'000);

// Has neither loader nor action, since the controller is tested here on ending time and stickiness
// alone.
std::shared_ptr<ITimedBadge> Badge(double hours, bool sticky = false) {
    return std::make_shared<TimedBadge>(kNow + TimeSpan::FromHours(hours), sticky, nullptr, nullptr);
}

TEST(BadgeControllerTest, StickyBadgesAreTakenFirstAndTheTakenOnesShowSoonestEndingFirst) {
    BadgeController controller;
    const auto a = Badge(5, true);
    const auto b = Badge(1);
    const auto c = Badge(2);
    for (const auto& badge : {a, b, c}) {
        controller.SetupBadge(badge);
    }
    // A is picked for being sticky and B for ending before C; sorted by hours they are B (1), A
    // (5).
    EXPECT_EQ(controller.GetPrioritizedBadges(2), (Badges{b, a}));
    EXPECT_EQ(controller.GetPrioritizedBadges(1), (Badges{a}));
    // Asking for more than there are returns the three badges and no empty places.
    EXPECT_EQ(controller.GetPrioritizedBadges(5), (Badges{b, c, a}));
    EXPECT_TRUE(controller.GetPrioritizedBadges(0).empty());
}

TEST(BadgeControllerTest, OnATieAStickyBadgeLeadsAndBadgesOfOneKindKeepTheirOrder) {
    BadgeController controller;
    const auto plain = Badge(3);
    const auto sticky = Badge(3, true);
    const auto laterPlain = Badge(3);
    controller.SetupBadge(plain);
    controller.SetupBadge(sticky);
    controller.SetupBadge(laterPlain);
    EXPECT_EQ(controller.GetPrioritizedBadges(1), (Badges{sticky}));
    // The ending times are equal, so sticky leads although it was added second, and the two plain
    // ones stay in the order of adding.
    EXPECT_EQ(controller.GetPrioritizedBadges(3), (Badges{sticky, plain, laterPlain}));
}

TEST(BadgeControllerTest, EveryChangeIsAnnouncedAndABadgeIsKeptOnce) {
    BadgeController controller;
    int updates = 0;
    const auto subscription = controller.UpdateBadges().Subscribe([&updates] { ++updates; });
    const auto badge = Badge(-1);  // expired: stays until removed
    controller.SetupBadge(badge);
    controller.SetupBadge(badge);
    // Setting up a known badge again is announced too, which lets a display pick up a changed
    // badge, but the list still holds it once.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(controller.GetPrioritizedBadges(3), (Badges{badge}));
    controller.RemoveBadge(badge);
    controller.RemoveBadge(badge);
    // Removing a badge that is already gone is announced as well: two setups and two removals make
    // 4.
    EXPECT_EQ(updates, 4);
    EXPECT_TRUE(controller.GetPrioritizedBadges(3).empty());
}

TEST(TimedBadgeTest, AnEmptyActionBecomesNone) {
    // The null action must come back as none, so a caller never tries to run an empty function.
    const TimedBadge silent(kNow, false, nullptr, nullptr);
    EXPECT_FALSE(silent.BadgeClicked().HasValue());
    int taps = 0;
    const TimedBadge tappable(kNow, true, nullptr, [&taps] { ++taps; });
    tappable.BadgeClicked().MatchSome([](const auto& action) { action(); });
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI::Badges
