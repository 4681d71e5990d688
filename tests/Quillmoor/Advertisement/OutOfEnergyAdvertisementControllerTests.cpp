/*
 * Tests the ad offer that refills energy, using a scripted ad, an in-memory save and a fake game
 * clock with the real limit controller between them. A request completes when the reward arrives,
 * not when the ad closes; the reward stores the cooldown and adds the energy. Cancelling, or a
 * throw while starting the show, ends the request with nothing stored. Tests call the stored
 * reward or complete `close` by hand, which lets them choose the order of reward, close and
 * cancel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/FakeDeviceClock.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Advertisement/OutOfEnergyAdvertisementController.h"
#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/Gameplay/Ads/AdLimitController.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Support/FakeTimeController.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Advertisement {
namespace {

using AdLimitType = Common::PlayerStateDefinitions::AdLimitType;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Async::CancellationTokenSource;

// The ad as the test plays it: loaded or not; a show keeps its reward action and waits for `close`.
class ScriptedAds final : public IAdvertisementController {
public:
    void PreloadAllRewardedAds() override {}
    void Initialize() override {}
    [[nodiscard]] bool IsRewardedAdLoaded(std::string_view placement) const override {
        return loaded && placement == "rewardedVideoEnergyFill";
    }
    [[nodiscard]] Platform::Async::Task<> ShowRewardedAd(std::string placement,
                                                         Platform::Async::CancellationToken,
                                                         std::function<void()> onUserRewarded) override {
        // Throws out of the call itself instead of returning a faulted task, and before anything
        // is recorded.
        if (throwOnShow) {
            throw std::runtime_error("the ad network is gone");
        }
        shown.push_back(placement);
        reward = std::move(onUserRewarded);
        // Each show gets a fresh source, so completing one ad's close can't finish a later one.
        close = Platform::Async::TaskCompletionSource<>();
        return close.GetTask();
    }

    bool loaded = true;
    bool throwOnShow = false;
    std::vector<std::string> shown;
    std::function<void()> reward;
    Platform::Async::TaskCompletionSource<> close;
};

class OutOfEnergyAdvertisementControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The device clock is set years away from the game clock, so a cooldown computed from the
        // wrong one would miss the expected time.
        Platform::DeviceClock::Set(device);
        time->SetUtcNow(serverNow);
        // A refill is worth 10 energy and starts a cooldown of 600 seconds.
        config->AdLimits = {{AdLimitType::EnergyRefill, 10, 600}};
        auto general = std::make_shared<GameSave::GeneralSave>();
        // Chosen so that a refill passes the maximum: 95 + 10 = 105 against 100.
        general->SetEnergy(95);
        general->SetMaxEnergy(100);
        saves->Document().SetGeneralSave(general);
    }
    // The device clock is global, so a fake left in place would reach later tests.
    void TearDown() override { Platform::DeviceClock::Reset(); }

    [[nodiscard]] int32_t Energy() { return saves->Document().GeneralSave().GetOrElse(nullptr)->Energy(); }
    // False both when there is no AdSave and when there is one without a cooldown time.
    [[nodiscard]] bool CooldownStored() {
        const auto ads = saves->Document().AdSave().GetOrElse(nullptr);
        return ads && ads->NextEnergyAdAvailableTime().HasValue();
    }

    const DateTime serverNow = DateTime(2025, 3, 10, 7, 40, 0, 0, DateTimeKind::Utc);
    std::shared_ptr<Platform::FakeDeviceClock> device =
        std::make_shared<Platform::FakeDeviceClock>(DateTime(2031, 7, 1, 23, 0, 0, 0, DateTimeKind::Utc));
    std::shared_ptr<Testing::FakeTimeController> time = std::make_shared<Testing::FakeTimeController>();
    std::shared_ptr<Gameplay::Settings::GlobalGameConfig> config =
        std::make_shared<Gameplay::Settings::GlobalGameConfig>();
    std::shared_ptr<Testing::MemorySaveController> saves = std::make_shared<Testing::MemorySaveController>();
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<Gameplay::Ads::AdLimitController> limits =
        std::make_shared<Gameplay::Ads::AdLimitController>(config, saves, time);
    // Must stay last: it takes the ads, limits, saves and time declared above, and members are
    // built in that order.
    OutOfEnergyAdvertisementController controller{ads, limits, saves, time};
};

TEST_F(OutOfEnergyAdvertisementControllerTest, TheRewardStartsTheCooldownOnTheGameClockThenAddsTheEnergy) {
    CancellationTokenSource cts;
    auto refill = controller.ShowOutOfEnergyRefillAd(cts.Token());
    ASSERT_EQ(ads->shown, std::vector<std::string>{"rewardedVideoEnergyFill"});
    EXPECT_FALSE(refill.IsCompleted());
    // The ad's close is never completed in this test, so the reward alone finishes the request.
    ads->reward();
    ASSERT_TRUE(refill.IsCompletedSuccessfully());
    EXPECT_EQ(refill.Result(), (IOutOfEnergyAdvertisementController::RefillResult{true, 10}));
    EXPECT_EQ(Energy(), 105) << "above the maximum too";
    const auto next = saves->Document().AdSave().GetOrElse(nullptr)->NextEnergyAdAvailableTime();
    // 07:40 plus 600 seconds is 07:50 UTC on the game clock. The MinValue fallback makes a missing
    // time fail the comparison.
    EXPECT_EQ(next.GetOrElse(DateTime::MinValue()), serverNow.AddSeconds(600));
    time->Advance(Platform::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(limits->IsEnergyRefillAdInCooldown());
    EXPECT_EQ(cts.RegistrationCount(), 0U) << "the request's registration ends with it";
}

TEST_F(OutOfEnergyAdvertisementControllerTest, AnAdClosedWithoutTheRewardLeavesTheRequestToItsToken) {
    CancellationTokenSource cts;
    auto refill = controller.ShowOutOfEnergyRefillAd(cts.Token());
    // A close without a reward neither completes nor fails the request; it stays pending until its
    // token is cancelled, so callers need a token they can cancel.
    ads->close.TrySetResult();
    EXPECT_FALSE(refill.IsCompleted());
    EXPECT_EQ(Energy(), 95);
    EXPECT_FALSE(CooldownStored());
    cts.Cancel();
    EXPECT_TRUE(refill.IsCanceled());
    EXPECT_EQ(Energy(), 95);
    EXPECT_FALSE(CooldownStored());
    EXPECT_EQ(cts.RegistrationCount(), 0U);
}

TEST_F(OutOfEnergyAdvertisementControllerTest, ACancelledRequestStoresNothingEvenWhenTheRewardComesLater) {
    CancellationTokenSource cts;
    auto refill = controller.ShowOutOfEnergyRefillAd(cts.Token());
    cts.Cancel();
    EXPECT_TRUE(refill.IsCanceled());
    // The ad still holds the action after the cancel, so the action has to notice that the request
    // is over before it stores anything.
    ads->reward();
    EXPECT_EQ(Energy(), 95);
    EXPECT_FALSE(CooldownStored());
}

TEST_F(OutOfEnergyAdvertisementControllerTest, AThrowWhileStartingFailsTheRequestAndStoresNothing) {
    ads->throwOnShow = true;
    // The throw must not escape this call; it comes back in the task, and Result() rethrows it
    // with its type kept.
    auto refill = controller.ShowOutOfEnergyRefillAd({});
    ASSERT_TRUE(refill.IsFaulted());
    EXPECT_THROW(refill.Result(), std::runtime_error);
    EXPECT_EQ(Energy(), 95);
    EXPECT_FALSE(CooldownStored());
}

TEST_F(OutOfEnergyAdvertisementControllerTest, TheOfferNeedsTheLoadedAdAndARefillSetting) {
    EXPECT_TRUE(controller.IsRewardedAdLoaded());
    EXPECT_EQ(controller.GetEnergyFillAmount(), 10);
    ads->loaded = false;
    EXPECT_FALSE(controller.IsRewardedAdLoaded());
    ads->loaded = true;
    // The config is shared with the limit controller, so the removed setting counts at the next
    // call: no offer is made even with the ad loaded, and the amount falls to 0.
    config->AdLimits.clear();
    EXPECT_FALSE(controller.IsRewardedAdLoaded());
    EXPECT_EQ(controller.GetEnergyFillAmount(), 0);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Advertisement
