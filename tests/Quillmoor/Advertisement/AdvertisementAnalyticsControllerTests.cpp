/*
 * Drives the analytics controller against a recording analytics sink and an in-memory save,
 * checking which events an opened or paid ad sends and which impression count is stored
 * afterwards. An impression sends a watch event and raises the saved count by one; when the new
 * count is 3, 5 or 10 a milestone event follows. The fixture holds the same two fakes as the
 * controller, so a test seeds the save, makes one call and reads both back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Quillmoor/Advertisement/AdvertisementAnalyticsController.h"
#include "Quillmoor/Advertisement/IAdImpressionMilestoneEvent.h"
#include "Quillmoor/Advertisement/IAdOnPaidAnalyticsEvent.h"
#include "Quillmoor/Advertisement/IAdStartWatchAnalyticsEvent.h"
#include "Quillmoor/GameSave/AdSave.h"
#include "Support/MemorySaveController.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Advertisement {
namespace {

class AdvertisementAnalyticsControllerTest : public ::testing::Test {
protected:
    // Replaces the whole AdSave, so nothing an earlier table row stored carries over into the
    // next.
    void SaveCount(int32_t count) {
        auto ads = std::make_shared<GameSave::AdSave>();
        ads->SetImpressionCount(count);
        saves->Document().SetAdSave(ads);
    }
    // A document without an AdSave reads as zero, so tests that seed nothing can still ask for the
    // count.
    [[nodiscard]] int32_t SavedCount() {
        const auto ads = saves->Document().AdSave().GetOrElse(nullptr);
        return ads ? ads->ImpressionCount() : 0;
    }
    // What the impression sent, in order: "watch" or "milestone N".
    [[nodiscard]] std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const auto& recorded : analytics->Events()) {
            if (recorded.type == std::type_index(typeid(IAdStartWatchAnalyticsEvent))) {
                sent.emplace_back("watch");
            } else if (recorded.type == std::type_index(typeid(IAdImpressionMilestoneEvent))) {
                // The type index matched just above is what permits this unchecked downcast.
                const auto* milestone = static_cast<const IAdImpressionMilestoneEvent*>(recorded.event.get());
                sent.push_back("milestone " + std::to_string(milestone->ImpressionCount()));
            } else {
                // An unexpected event keeps its place in the list, so it breaks the comparison
                // instead of vanishing.
                sent.emplace_back("other");
            }
        }
        return sent;
    }

    std::shared_ptr<Testing::RecordingAnalytics> analytics = std::make_shared<Testing::RecordingAnalytics>();
    std::shared_ptr<Testing::MemorySaveController> saves = std::make_shared<Testing::MemorySaveController>();
    // Members initialize in declaration order, so the controller must stay below the two fakes it
    // receives.
    AdvertisementAnalyticsController controller{analytics, saves};
};

TEST_F(AdvertisementAnalyticsControllerTest, EveryOpeningIsCountedAndTheThirdFifthAndTenthAreMilestones) {
    struct Case {
        int32_t saved;
        std::vector<std::string> sent;
    };
    // The first number is the count before the ad: 2 saved becomes 3 and reaches a milestone,
    // while 3 saved becomes 4 and sends only the watch. Milestones are exact matches, not
    // thresholds.
    for (const Case& c : std::vector<Case>{{2, {"watch", "milestone 3"}},
                                           {3, {"watch"}},
                                           {4, {"watch", "milestone 5"}},
                                           {9, {"watch", "milestone 10"}},
                                           {10, {"watch"}},
                                           {57, {"watch"}}}) {
        analytics->Clear();
        SaveCount(c.saved);
        controller.SendImpression("rewardedVideoPopBubble", "LocalRewardedAdapter");
        EXPECT_EQ(Sent(), c.sent) << "saved " << c.saved;
        EXPECT_EQ(SavedCount(), c.saved + 1);
    }
    const auto watch = analytics->EventsOf<IAdStartWatchAnalyticsEvent>().back();
    EXPECT_EQ(watch->PlacementId(), "rewardedVideoPopBubble");
    EXPECT_EQ(watch->AdNetworkId(), "LocalRewardedAdapter");
    EXPECT_EQ(saves->saveRequests, saves->commands);
}

TEST_F(AdvertisementAnalyticsControllerTest, AFirstAdWithoutAnAdSaveCountsOne) {
    controller.SendImpression("rewardedVideoEnergyFill", "LocalRewardedAdapter");
    EXPECT_EQ(SavedCount(), 1);
    EXPECT_EQ(Sent(), std::vector<std::string>{"watch"});
}

TEST_F(AdvertisementAnalyticsControllerTest, ARefusedIncrementReachesNoMilestone) {
    // Three is itself a milestone value: reading the count back without noticing the refused
    // increment would send "milestone 3" here.
    SaveCount(3);
    saves->refuse = true;
    controller.SendImpression("rewardedVideoPopBubble", "LocalRewardedAdapter");
    EXPECT_EQ(Sent(), std::vector<std::string>{"watch"});
    EXPECT_EQ(SavedCount(), 3);
}

TEST_F(AdvertisementAnalyticsControllerTest, WhatAnAdPaidGoesOutOnceAsItCame) {
    controller.SendPaid(
        Platform::Services::Ads::AdValue{"USD", 1500, Platform::Services::Ads::PrecisionType::Estimated},
        "LocalRewardedAdapter", "rewardedVideoFlashSaleRefresh");
    // Counts events of every type, so a watch or milestone sent beside the paid event would fail
    // here.
    ASSERT_EQ(analytics->Events().size(), 1U);
    const auto paid = analytics->EventsOf<IAdOnPaidAnalyticsEvent>();
    ASSERT_EQ(paid.size(), 1U);
    EXPECT_EQ(paid[0]->AdValue().CurrencyCode, "USD");
    EXPECT_EQ(paid[0]->AdValue().Value, 1500);
    EXPECT_EQ(paid[0]->AdValue().Precision, Platform::Services::Ads::PrecisionType::Estimated);
    EXPECT_EQ(paid[0]->AdNetworkId(), "LocalRewardedAdapter");
    EXPECT_EQ(paid[0]->PlacementId(), "rewardedVideoFlashSaleRefresh");
    EXPECT_EQ(SavedCount(), 0);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Advertisement
