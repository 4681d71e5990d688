/*
 * Tests the decorator that lets debug flags stand in for the real ad controller. With the override
 * off, queries and shows pass through to the real controller; with it on, the flags answer and a
 * show ends at once without reaching it. Initialization and preloads are forwarded even while the
 * override is on. The fixture keeps both the wrapped fake and the flag object, so tests can steer
 * one and observe the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/Advertisement/AdPlacementsConstants.h"
#include "Quillmoor/Advertisement/Cheats/AdvertisementDebugControl.h"
#include "Quillmoor/Advertisement/Cheats/CheatAdvertisementController.h"

namespace Tarnwick::Quillmoor::Advertisement {
namespace {

// The real controller as the decorator sees it: one placement loaded, shows waiting for the test.
class RealAds final : public IAdvertisementController {
public:
    void Initialize() override { ++initialized; }
    void PreloadAllRewardedAds() override { ++preloads; }
    [[nodiscard]] bool IsRewardedAdLoaded(std::string_view placement) const override {
        return placement == loaded;
    }
    // Neither pays nor completes by itself: the test calls the stored reward and sets `closed`
    // when it wants them. The token is ignored.
    [[nodiscard]] Platform::Async::Task<> ShowRewardedAd(std::string placement,
                                                         Platform::Async::CancellationToken,
                                                         std::function<void()> onUserRewarded) override {
        shown.push_back(placement);
        reward = std::move(onUserRewarded);
        return closed.GetTask();
    }
    std::string loaded{AdPlacementsConstants::EnergyRefill};
    int initialized = 0;
    int preloads = 0;
    std::vector<std::string> shown;
    std::function<void()> reward;
    Platform::Async::TaskCompletionSource<> closed;
};

class CheatAdvertisementControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<RealAds> real = std::make_shared<RealAds>();
    std::shared_ptr<AdvertisementDebugControl> control = std::make_shared<AdvertisementDebugControl>();
    CheatAdvertisementController ads{real, control};
};

TEST_F(CheatAdvertisementControllerTest, WithTheOverrideOffTheRealControllerAnswersAndShows) {
    // Both flags are on while the override is off; if they leaked through, PopBubble would read as
    // loaded below.
    control->SetIsRewardedAdLoaded(true);
    control->SetIsSuccess(true);
    EXPECT_TRUE(ads.IsRewardedAdLoaded(AdPlacementsConstants::EnergyRefill));
    EXPECT_FALSE(ads.IsRewardedAdLoaded(AdPlacementsConstants::PopBubble));
    int rewards = 0;
    auto show =
        ads.ShowRewardedAd(std::string(AdPlacementsConstants::EnergyRefill), {}, [&rewards] { ++rewards; });
    EXPECT_EQ(real->shown, std::vector<std::string>{std::string(AdPlacementsConstants::EnergyRefill)});
    EXPECT_FALSE(show.IsCompleted());
    // Shows that the caller's own reward action was handed on, and that the returned task follows
    // the real one.
    real->reward();
    real->closed.TrySetResult();
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(rewards, 1);
}

TEST_F(CheatAdvertisementControllerTest, WithTheOverrideOnEveryPlacementFollowsTheFlagsAndAShowEndsAtOnce) {
    struct Case {
        bool loaded;
        bool success;
        int rewards;
    };
    control->SetIsOverrideActive(true);
    // Success alone decides the reward: {false, true, 1} pays although the placement reads as not
    // loaded, so an overridden show doesn't demand a loaded ad.
    for (const Case c :
         {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 1}, Case{false, false, 0}}) {
        control->SetIsRewardedAdLoaded(c.loaded);
        control->SetIsSuccess(c.success);
        for (const std::string_view placement :
             {AdPlacementsConstants::EnergyRefill, AdPlacementsConstants::PopBubble}) {
            EXPECT_EQ(ads.IsRewardedAdLoaded(placement), c.loaded) << placement;
        }
        int rewards = 0;
        auto show = ads.ShowRewardedAd(std::string(AdPlacementsConstants::ShipmentRefresh), {},
                                       [&rewards] { ++rewards; });
        // Nothing completes `closed` in this test, so the task can't be the real controller's.
        EXPECT_TRUE(show.IsCompleted());
        EXPECT_EQ(rewards, c.rewards) << c.loaded << c.success;
    }
    // Checked after all four rows: no overridden show reached the real controller.
    EXPECT_TRUE(real->shown.empty());
}

TEST_F(CheatAdvertisementControllerTest, TheStartAndThePreloadsAlwaysReachTheRealController) {
    // The override is on to show that it doesn't hold back these calls.
    control->SetIsOverrideActive(true);
    ads.Initialize();
    ads.PreloadAllRewardedAds();
    ads.PreloadAllRewardedAds();
    EXPECT_EQ(real->initialized, 1);
    EXPECT_EQ(real->preloads, 2);
}

// With the override off by default, the decorator passes through until someone switches it on.
TEST(AdvertisementDebugControlTest, AllFlagsStartOff) {
    const AdvertisementDebugControl control;
    EXPECT_EQ(control.Name(), "Advertisements");
    EXPECT_FALSE(control.IsOverrideActive());
    EXPECT_FALSE(control.IsRewardedAdLoaded());
    EXPECT_FALSE(control.IsSuccess());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Advertisement
