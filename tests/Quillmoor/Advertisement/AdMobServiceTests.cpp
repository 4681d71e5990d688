/*
 * Checks the rewarded-ad service against a local ad network that loads, shows, pays and fails on
 * demand. A test preloads a placement, runs frames until the load ends, shows the ad with
 * callbacks that write down each event, and presses the close button on the local ad screen.
 * Frames matter throughout, because loads and shows finish on later frames, not in the call. The
 * network is shared by the tests, so its load counts and queued outcomes are reset around each
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Services/Ads/LocalAdNetwork.h"
#include "Platform/Services/Ads/RewardedAd.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Advertisement/AdMob/AdMobMediationService.h"
#include "Quillmoor/Advertisement/AdMob/AdMobPlacementConfig.h"
#include "Quillmoor/Advertisement/AdMob/AdMobRewardedAdShowCallbacks.h"
#include "Quillmoor/Advertisement/AdMob/AdMobService.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Advertisement {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Engine::LogType;
using Platform::Services::Ads::LocalAdNetwork;
using Platform::Services::Ads::RewardedAd;

// The placement that most tests use, with its unit for LinuxPlayer. The tests count loads by unit,
// so they expect that platform to be the running one.
constexpr const char* Pop = "rewardedVideoPopBubble";
constexpr const char* PopUnit = "local/pop";
// Five seconds of the fixture's 16 ms frames and a little more.
constexpr int kRewardFrames = 5000 / 16 + 3;

// Besides two plain placements it has the odd cases: "rewardedVideoTwice" has two units on
// LinuxPlayer, and "rewardedVideoElsewhere" has one on Android only.
std::shared_ptr<AdMobPlacementConfig> Table() {
    auto config = std::make_shared<AdMobPlacementConfig>();
    config->AdMobPlacements = {
        {Pop, "android/pop", "Android"},
        {Pop, PopUnit, "LinuxPlayer"},
        {"rewardedVideoEnergyFill", "local/energy", "LinuxPlayer"},
        {"rewardedVideoTwice", "local/twice-1", "LinuxPlayer"},
        {"rewardedVideoTwice", "local/twice-2", "LinuxPlayer"},
        {"rewardedVideoElsewhere", "android/elsewhere", "Android"},
    };
    return config;
}

class AdMobServiceTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Clears what an earlier test may have left in the shared network, before the service is
        // made.
        network().Reset();
        mediation = std::make_shared<AdMobMediationService>();
        service = std::make_shared<AdMobService>(Table(), mediation);
    }
    void TearDown() override {
        // The service is let go first, so the network is reset when the fixture no longer holds a
        // user of it.
        service.reset();
        network().Reset();
        EngineFixture::TearDown();
    }
    static LocalAdNetwork& network() { return *LocalAdNetwork::Shared(); }

    // Preloads a placement and waits two frames longer than a load takes. A failed assertion
    // leaves only this helper, and the test itself goes on.
    void Load(const std::string& placement = Pop) {
        auto loading = service->PreloadRewardedAd(placement);
        RunFrames(RewardedAd::LoadFrames + 2);
        ASSERT_TRUE(loading.IsCompletedSuccessfully());
    }
    // Callbacks that write every event into `events`.
    std::shared_ptr<AdMobRewardedAdShowCallbacks> Recording() {
        // The handlers write into the fixture and keep no reference to the callbacks object, so
        // the caller may add more handlers to it or pass it straight on.
        auto callbacks = std::make_shared<AdMobRewardedAdShowCallbacks>();
        callbacks->Add(callbacks->OnAdOpening, [this](const AdOpeningEventArgs& args) {
            events.push_back("opening " + args.NetworkId);
        });
        callbacks->Add(callbacks->OnPaidEvent, [this](const AdOnPaidEventArgs& args) {
            events.push_back("paid " + args.AdValue.CurrencyCode + " " + std::to_string(args.AdValue.Value));
        });
        callbacks->Add(callbacks->OnUserEarnedReward,
                       [this](const Platform::Services::Ads::Reward&) { events.push_back("reward"); });
        callbacks->Add(callbacks->OnAdClosed, [this] { events.push_back("closed"); });
        callbacks->Add(callbacks->OnAdFailedToShow, [this](const Platform::Services::Ads::AdError& error) {
            events.push_back("failed-to-show " + error.Message);
        });
        return callbacks;
    }
    // Errors and exceptions logged whose text holds `text`.
    int ErrorCount(const std::string& text) {
        // Both log levels are summed, so a test need not know which one the service used.
        return Logs().Count(LogType::Error, text) + Logs().Count(LogType::Exception, text);
    }
    static void PressClose() {
        // Works only while an ad is on screen; otherwise the assertion fails.
        auto* close = Platform::Ui::UiPath::Find("LocalAdScreen/CloseButton");
        ASSERT_NE(close, nullptr);
        close->GetComponent<Platform::Ui::Button>()->Press();
    }

    std::shared_ptr<AdMobMediationService> mediation;
    std::shared_ptr<AdMobService> service;
    std::vector<std::string> events;
};

TEST_F(AdMobServiceTest, StartUpLogsTheAdapterOnALaterFrame) {
    service->Initialize();
    // Initialization must not finish within the call, so a caller has to be ready to wait a frame.
    EXPECT_FALSE(service->IsInitialized());
    RunFrame();
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(mediation->AdapterState(), Platform::Services::Ads::AdapterState::Ready);
    EXPECT_EQ(Logs().Count(LogType::Log, "Adapter: LocalRewardedAdapter is initialized."), 1);
}

TEST_F(AdMobServiceTest, TwoPreloadsInOneFrameShareOneLoad) {
    auto first = service->PreloadRewardedAd(Pop);
    // The first load is still under way, so this call joins it. Both tasks complete, but the
    // network sees one load.
    auto second = service->PreloadRewardedAd(Pop);
    EXPECT_FALSE(service->IsAdReady(Pop));
    RunFrames(RewardedAd::LoadFrames + 2);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(network().LoadsStarted(PopUnit), 1);
    EXPECT_TRUE(service->IsAdReady(Pop));
}

TEST_F(AdMobServiceTest, AFailedLoadFailsEveryWaitingPreloadAndTheNextPreloadLoadsAfresh) {
    // The outcome is used up by the next load, so the load further down succeeds without another
    // reset.
    network().QueueOutcome(LocalAdNetwork::Outcome::NoFill);
    auto first = service->PreloadRewardedAd(Pop);
    auto second = service->PreloadRewardedAd(Pop);
    RunFrames(RewardedAd::LoadFrames + 2);
    const std::string expected =
        "Ad failed to load.\nplacement: rewardedVideoPopBubble\ndomain: local\ncode: 3\nmessage: No fill\n"
        "description: ";
    for (const auto* preload : {&first, &second}) {
        ASSERT_TRUE(preload->IsFaulted());
        try {
            // Result() throws the stored failure. Only the start of its message is compared in
            // full; of the rest, just the "response info: " label is looked for.
            preload->Result();
        } catch (const std::exception& failure) {
            EXPECT_EQ(std::string(failure.what()).substr(0, expected.size()), expected);
            EXPECT_NE(std::string(failure.what()).find("response info: "), std::string::npos);
        }
    }
    // Two preloads failed but they shared one load, so the error is logged once.
    EXPECT_EQ(ErrorCount("Ad failed to load."), 1);
    EXPECT_FALSE(service->IsAdReady(Pop));

    Load();
    // One failed load and one fresh one: the failure must not be kept as the answer to later
    // preloads.
    EXPECT_EQ(network().LoadsStarted(PopUnit), 2);
    EXPECT_TRUE(service->IsAdReady(Pop));
}

TEST_F(AdMobServiceTest, APreloadOfALoadedAdLoadsNothingButAfterAShowLoadsAnew) {
    Load();
    auto again = service->PreloadRewardedAd(Pop);
    // No frame has run since the call, so the task was complete when it was returned.
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(network().LoadsStarted(PopUnit), 1);

    auto showing = service->ShowRewardedAd(Pop, Recording(), {});
    // The ad is used up when the show starts, not when it closes, so it cannot be shown twice.
    EXPECT_FALSE(service->IsAdReady(Pop));
    RunFrames(2);
    PressClose();
    RunFrames(2);
    EXPECT_TRUE(showing.IsCompletedSuccessfully());
    Load();
    EXPECT_EQ(network().LoadsStarted(PopUnit), 2);
}

TEST_F(AdMobServiceTest, AWatchedAdReportsInOrderAndClosesBeforeTheShowCompletes) {
    Load();
    auto callbacks = Recording();
    // Declared before the handler, which captures it by reference and reads it when the ad closes.
    // The flag starts as true, so the test also fails if the handler never runs.
    Task<> showing;
    bool completedAtClose = true;
    callbacks->Add(callbacks->OnAdClosed, [&] { completedAtClose = showing.IsCompleted(); });
    showing = service->ShowRewardedAd(Pop, callbacks, {});
    // 5000 / 16 is 312 in whole numbers, and 3 more make 315 frames, or 5040 ms: just enough for
    // the reward to be earned before closing.
    RunFrames(kRewardFrames);
    PressClose();
    // The press alone does not end the show; the close is reported and the task completed in the
    // frames that follow.
    EXPECT_FALSE(showing.IsCompleted());
    RunFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"opening LocalRewardedAdapter", "paid USD 1500", "reward",
                                                "closed"}));
    EXPECT_FALSE(completedAtClose);
    EXPECT_TRUE(showing.IsCompletedSuccessfully());
}

TEST_F(AdMobServiceTest, TheNetworkIdKeepsTheLast100CharactersOfTheAdapterName) {
    // The name is 120 characters long, 20 of "h" and 100 of "t", so keeping the last 100 leaves
    // exactly the tail.
    const std::string head(20, 'h');
    const std::string tail(100, 't');
    network().SetAdapterClassName(head + tail);
    Load();
    auto showing = service->ShowRewardedAd(Pop, Recording(), {});
    RunFrames(3);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "opening " + tail);
    // A name of exactly 100 characters is at the limit and comes back whole.
    EXPECT_EQ(AdMobService::NetworkIdOf(tail), tail);
}

TEST_F(AdMobServiceTest, AShowOfANeverLoadedAdIsLoggedAndCompletesWithoutCallbacks) {
    // This placement has a valid unit but was never preloaded. The show logs that and completes
    // normally, so a caller waiting on it is not left hanging.
    auto showing = service->ShowRewardedAd("rewardedVideoEnergyFill", Recording(), {});
    EXPECT_TRUE(showing.IsCompletedSuccessfully());
    RunFrames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ErrorCount("Got a null rewarded ad with adUnitName 'rewardedVideoEnergyFill'"), 1);
    EXPECT_EQ(Platform::Ui::UiPath::Find("LocalAdScreen"), nullptr);
}

TEST_F(AdMobServiceTest, AFailureToShowIsToldToTheCallerThenCancelsTheShow) {
    Load();
    // Queued after the load, so that it strikes the show and not the load.
    network().QueueOutcome(LocalAdNetwork::Outcome::FailShow);
    auto callbacks = Recording();
    Task<> showing;
    bool completedAtFailure = true;
    callbacks->Add(callbacks->OnAdFailedToShow, [&](const Platform::Services::Ads::AdError&) {
        completedAtFailure = showing.IsCompleted();
    });
    showing = service->ShowRewardedAd(Pop, callbacks, {});
    RunFrames(3);
    // The failure is the only event: an ad that never appeared reports neither opening nor
    // closing.
    EXPECT_EQ(events, std::vector<std::string>{"failed-to-show Ad failed to show"});
    // The caller hears of the failure while the task is still open, and only then is the task
    // cancelled, not faulted.
    EXPECT_FALSE(completedAtFailure);
    EXPECT_TRUE(showing.IsCanceled());
    EXPECT_EQ(ErrorCount("Ad failed to show.\nad unit name: rewardedVideoPopBubble\ndomain: local\ncode: 1\n"
                         "message: Ad failed to show\ndescription: "),
              1);
}

TEST_F(AdMobServiceTest, ACanceledShowEndsAtOnceWhileTheAdStillReportsToItsCallbacks) {
    Load();
    CancellationTokenSource cts;
    auto showing = service->ShowRewardedAd(Pop, Recording(), cts.Token());
    RunFrames(3);
    // Cancelling ends the caller's wait but not the ad, which is still on screen. Its reward must
    // still arrive, so callbacks have to stay valid after the task has ended.
    cts.Cancel();
    EXPECT_TRUE(showing.IsCanceled());
    RunFrames(kRewardFrames);
    PressClose();
    RunFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"opening LocalRewardedAdapter", "paid USD 1500", "reward",
                                                "closed"}));
}

TEST_F(AdMobServiceTest, AnEndedShowLeavesNothingRegisteredOnTheCallersToken) {
    Load();
    CancellationTokenSource cts;
    auto showing = service->ShowRewardedAd(Pop, Recording(), cts.Token());
    // The show listens to the caller's token while it runs. A registration left behind would pile
    // up on a token that outlives many shows.
    EXPECT_EQ(cts.RegistrationCount(), 1U);
    RunFrames(3);
    PressClose();
    RunFrames(2);
    ASSERT_TRUE(showing.IsCompletedSuccessfully());
    EXPECT_EQ(cts.RegistrationCount(), 0U);

    // The first show used up its ad, so another is loaded. The same token then checks that a
    // failed show cleans up as a closed one does.
    Load();
    network().QueueOutcome(LocalAdNetwork::Outcome::FailShow);
    auto failing = service->ShowRewardedAd(Pop, Recording(), cts.Token());
    RunFrames(3);
    ASSERT_TRUE(failing.IsCanceled());
    EXPECT_EQ(cts.RegistrationCount(), 0U);
}

TEST_F(AdMobServiceTest, APlacementWithoutASingleUnitHereHasNoAdAndIsReportedOncePerName) {
    // Three ways to lack a single unit: two on this platform, one on another platform only, and no
    // row at all.
    for (const std::string name : {"rewardedVideoTwice", "rewardedVideoElsewhere", "rewardedVideoMissing"}) {
        // Three rounds of three calls make nine requests for a name, yet one error is expected, so
        // the service must remember which names it has reported.
        for (int ask = 0; ask < 3; ++ask) {
            EXPECT_FALSE(service->IsAdReady(name)) << name;
            auto preload = service->PreloadRewardedAd(name);
            EXPECT_TRUE(preload.IsCanceled()) << name;
            auto showing = service->ShowRewardedAd(name, Recording(), {});
            EXPECT_TRUE(showing.IsCompleted()) << name;
        }
        RunFrames(RewardedAd::LoadFrames + 2);
        EXPECT_EQ(ErrorCount("Ad placement '" + name + "' has no single ad unit on this platform"), 1)
            << name;
    }
    // No unit may be loaded: with two to choose from, the service must not simply take the first.
    EXPECT_EQ(network().LoadsStarted("local/twice-1") + network().LoadsStarted("local/twice-2") +
                  network().LoadsStarted("android/elsewhere"),
              0);
    EXPECT_TRUE(events.empty());
    // The missing unit has already been reported, so the show must not add the message used for an
    // ad that was not loaded.
    EXPECT_EQ(ErrorCount("Got a null rewarded ad"), 0);
}

TEST_F(AdMobServiceTest, PlatformPlacementsAreThisPlatformsEntriesInTableOrder) {
    std::vector<std::string> units;
    for (const auto& entry : service->GetPlatformAdPlacements()) {
        units.push_back(entry.AdUnitId);
    }
    // The list is the table filtered by platform and nothing more, so both units of
    // "rewardedVideoTwice" appear although that placement cannot be shown.
    EXPECT_EQ(units, (std::vector<std::string>{PopUnit, "local/energy", "local/twice-1", "local/twice-2"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Advertisement
