/*
 * Runs the installed advertisement stack end to end over the local ad network: preloading at start
 * and on focus gain, showing, rewarding, cancelling and reloading. SetUp writes the placement
 * table, builds a container around recording fakes and subscribes to the preload signal; tests
 * then step frames by hand, because loads and ad screens progress only as frames run. The local
 * network is one shared object, so its counters and queued outcomes are reset around each test.
 * Most shows start from StartLoaded, since showing an ad that isn't loaded fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Utility/InvalidOperationException.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Services/Ads/LocalAdNetwork.h"
#include "Platform/Services/Ads/RewardedAd.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Advertisement/AdPreloadedSignal.h"
#include "Quillmoor/Advertisement/AdvertisementInstaller.h"
#include "Quillmoor/Advertisement/IAdStartWatchAnalyticsEvent.h"
#include "Quillmoor/Advertisement/IAdvertisementAggregate.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/PlayerLoop/Signals/ApplicationFocusGained.h"
#include "Support/EngineFixture.h"
#include "Support/MemorySaveController.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Advertisement {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Services::Ads::LocalAdNetwork;
using Platform::Services::Ads::RewardedAd;

// Both names must match entries in the table that SetUp writes, or the placements are never
// loaded.
constexpr const char* Pop = "rewardedVideoPopBubble";
constexpr const char* Energy = "rewardedVideoEnergyFill";
// Frames to run before a test expects the reward: integer division gives 312, and the three extra
// frames make 315.
constexpr int kRewardFrames = 5000 / 16 + 3;

// The application context's ads as the installer binds them, over the local network and an ad-unit table of
// two placements here and one elsewhere, with recording analytics and a save in memory.
class AdvertisementControllerTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Clears load counts and outcomes left on the shared network, since the tests compare
        // absolute numbers of loads.
        network().Reset();
        const auto file = ContentDir() / "Resources" / "Ads" / "AdMobPlacementConfig.json";
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the container is built.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << R"({"AdMobPlacements": [
            {"AdUnitName": "rewardedVideoPopBubble", "AdUnitId": "local/pop", "Platform": "LinuxPlayer"},
            {"AdUnitName": "rewardedVideoShipmentRefresh", "AdUnitId": "android/ship", "Platform": "Android"},
            {"AdUnitName": "rewardedVideoEnergyFill", "AdUnitId": "local/energy", "Platform": "LinuxPlayer"}]})";
        container = Platform::Di::Container::Create();
        container->Install<Platform::Di::SignalBusInstaller>();
        container->DeclareSignal<PlayerLoop::Signals::ApplicationFocusGained>();
        // Analytics and saves are bound to the fixture's own instances, so tests can inspect what
        // the installed classes did with them.
        container->Bind<Analytics::IAnalyticsController>().FromInstance(analytics);
        container->Bind<GameSave::IGameSaveController>().FromInstance(saves);
        container->Install<AdvertisementInstaller>();
        container->ResolveRoots();
        bus = container->Resolve<Platform::Di::SignalBus>();
        controller = container->Resolve<IAdvertisementController>();
        aggregate = container->Resolve<IAdvertisementAggregate>();
        // Records placement ids in the order the signals arrive; tests compare order and
        // duplicates, not just presence.
        preloaded = bus->Subscribe<AdPreloadedSignal>(
            [this](const AdPreloadedSignal& signal) { signals.push_back(signal.PlacementId); });
    }
    void TearDown() override {
        // The handler captures this fixture, so the subscription ends first. The resolved objects
        // are let go before the container, and the engine goes down last.
        preloaded.Dispose();
        controller.reset();
        aggregate.reset();
        bus.reset();
        container.reset();
        network().Reset();
        EngineFixture::TearDown();
    }
    static LocalAdNetwork& network() { return *LocalAdNetwork::Shared(); }
    // Runs the network's load time plus three frames of slack for the result to reach the
    // controller and its signal.
    void RunLoad() { RunFrames(RewardedAd::LoadFrames + 3); }
    void StartLoaded() {
        controller->Initialize();
        RunLoad();
        ASSERT_TRUE(controller->IsRewardedAdLoaded(Pop));
        // Drops the signals of the initial loads, so a test sees only those that follow. A failed
        // assertion above leaves just this helper, not the calling test.
        signals.clear();
    }
    static void PressClose() {
        auto* close = Platform::Ui::UiPath::Find("LocalAdScreen/CloseButton");
        ASSERT_NE(close, nullptr);
        close->GetComponent<Platform::Ui::Button>()->Press();
    }

    std::shared_ptr<Testing::RecordingAnalytics> analytics = std::make_shared<Testing::RecordingAnalytics>();
    std::shared_ptr<Testing::MemorySaveController> saves = std::make_shared<Testing::MemorySaveController>();
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<IAdvertisementController> controller;
    std::shared_ptr<IAdvertisementAggregate> aggregate;
    Platform::Subscription preloaded;
    std::vector<std::string> signals;
};

TEST_F(AdvertisementControllerTest, StartPreloadsEveryPlacementOfThisPlatformAndTellsEachLoad) {
    controller->Initialize();
    EXPECT_FALSE(controller->IsRewardedAdLoaded(Pop));
    RunLoad();
    EXPECT_TRUE(controller->IsRewardedAdLoaded(Pop));
    EXPECT_TRUE(controller->IsRewardedAdLoaded(Energy));
    // Signals follow the table's order; the Android entry between the two is skipped.
    EXPECT_EQ(signals, (std::vector<std::string>{Pop, Energy}));
    EXPECT_EQ(network().LoadsStarted("android/ship"), 0);
}

TEST_F(AdvertisementControllerTest, AFocusGainDuringTheLoadSharesItAndTellsEachWaitingPreload) {
    controller->Initialize();
    // One frame leaves both loads unfinished, so the focus gain meets loads already under way.
    RunFrame();
    bus->Fire(PlayerLoop::Signals::ApplicationFocusGained{});
    RunLoad();
    EXPECT_EQ(network().LoadsStarted("local/pop"), 1);
    EXPECT_EQ(network().LoadsStarted("local/energy"), 1);
    // The start and the focus gain each wait on the same load, so one finished load gives two
    // signals. They come grouped by placement, not by preload round.
    EXPECT_EQ(signals, (std::vector<std::string>{Pop, Pop, Energy, Energy}));
}

TEST_F(AdvertisementControllerTest, AFailedLoadTellsNothingAndTheNextFocusGainLoadsAgain) {
    // The queued outcome goes to the first load started, which is Pop because it comes first in
    // the table; Energy then loads normally.
    network().QueueOutcome(LocalAdNetwork::Outcome::NoFill);
    controller->Initialize();
    RunLoad();
    EXPECT_FALSE(controller->IsRewardedAdLoaded(Pop));
    EXPECT_EQ(signals, std::vector<std::string>{Energy});
    // Idle frames alone must not trigger a retry; the count stays at one until focus returns.
    RunFrames(30);
    EXPECT_EQ(network().LoadsStarted("local/pop"), 1);

    bus->Fire(PlayerLoop::Signals::ApplicationFocusGained{});
    RunLoad();
    EXPECT_TRUE(controller->IsRewardedAdLoaded(Pop));
    EXPECT_EQ(network().LoadsStarted("local/pop"), 2);
    // Energy was still loaded, so the focus gain asks only for the placement that lacks an ad.
    EXPECT_EQ(network().LoadsStarted("local/energy"), 1);
}

TEST_F(AdvertisementControllerTest, AShowOfAnUnloadedAdFailsAndMarksNothing) {
    // The failure travels in the returned task, not as a throw from the call; Result() below
    // rethrows it.
    auto showing = controller->ShowRewardedAd(Pop, {}, [] {});
    ASSERT_TRUE(showing.IsFaulted());
    try {
        showing.Result();
        FAIL() << "the show did not fail";
    } catch (const Tarnwick::Common::InvalidOperationException& failure) {
        EXPECT_STREQ(failure.what(), "Rewarded ad rewardedVideoPopBubble must be loaded before showing!");
    }
    EXPECT_FALSE(aggregate->IsAdPlaying(Pop));
    RunFrames(3);
    EXPECT_EQ(Platform::Ui::UiPath::Find("LocalAdScreen"), nullptr);
}

TEST_F(AdvertisementControllerTest, TheRewardComesOnlyFromAWatchedAdAndEveryCloseLoadsTheAdAgain) {
    struct Case {
        const char* name;
        bool watch;
        bool withReward;
        int rewards;
    };
    // The third row passes an empty std::function, so a fully watched ad must also cope with
    // having no action to call.
    for (const Case& c : {Case{"watched", true, true, 1}, Case{"closed early", false, true, 0},
                          Case{"no reward action", true, false, 0}}) {
        StartLoaded();
        // The rows share one network and controller, and each leaves another load behind, so the
        // baseline is read anew for every row.
        const int loads = network().LoadsStarted("local/pop");
        int rewards = 0;
        std::function<void()> reward;
        if (c.withReward) {
            reward = [&rewards] { ++rewards; };
        }
        auto showing = controller->ShowRewardedAd(Pop, {}, reward);
        EXPECT_TRUE(aggregate->IsAdPlaying(Pop)) << c.name;
        EXPECT_FALSE(aggregate->IsAdPlaying(Energy)) << c.name;
        // Either the full 315 frames, enough for the reward, or 30, which closes the ad well
        // before it.
        RunFrames(c.watch ? kRewardFrames : 30);
        PressClose();
        RunFrames(3);
        EXPECT_TRUE(showing.IsCompletedSuccessfully()) << c.name;
        EXPECT_FALSE(aggregate->IsAdPlaying(Pop)) << c.name;
        EXPECT_EQ(rewards, c.rewards) << c.name;
        RunLoad();
        EXPECT_EQ(network().LoadsStarted("local/pop"), loads + 1) << c.name;
        // Only the shown placement loads again; Energy was not used and stays silent.
        EXPECT_EQ(signals, std::vector<std::string>{Pop}) << c.name;
        EXPECT_TRUE(controller->IsRewardedAdLoaded(Pop)) << c.name;
    }
}

TEST_F(AdvertisementControllerTest, ACanceledShowClearsTheFlagAtOnceButTheAdStillPaysAndReloads) {
    StartLoaded();
    CancellationTokenSource cts;
    int rewards = 0;
    auto showing = controller->ShowRewardedAd(Pop, cts.Token(), [&rewards] { ++rewards; });
    RunFrames(3);
    cts.Cancel();
    // Checked without running a frame: cancelling completes the task and clears the playing flag
    // immediately.
    EXPECT_TRUE(showing.IsCanceled());
    EXPECT_FALSE(aggregate->IsAdPlaying(Pop));
    // Cancelling ends only the caller's wait. The ad stays on screen, so its reward is still paid
    // once and closing it still starts a reload.
    RunFrames(kRewardFrames);
    EXPECT_EQ(rewards, 1);
    PressClose();
    RunLoad();
    EXPECT_EQ(network().LoadsStarted("local/pop"), 2);
    EXPECT_EQ(signals, std::vector<std::string>{Pop});
}

TEST_F(AdvertisementControllerTest, AFailedShowEndsCanceledWithoutRewardAndWaitsForTheNextFocusGain) {
    StartLoaded();
    // Queued after the initial loads have finished, so that the outcome meets the show and not a
    // preload.
    network().QueueOutcome(LocalAdNetwork::Outcome::FailShow);
    int rewards = 0;
    auto showing = controller->ShowRewardedAd(Pop, {}, [&rewards] { ++rewards; });
    // Runs long enough for a reload to finish; the load count still being one shows that a failed
    // show starts none by itself.
    RunLoad();
    EXPECT_TRUE(showing.IsCanceled());
    EXPECT_FALSE(aggregate->IsAdPlaying(Pop));
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(controller->IsRewardedAdLoaded(Pop));
    EXPECT_EQ(network().LoadsStarted("local/pop"), 1);
    bus->Fire(PlayerLoop::Signals::ApplicationFocusGained{});
    RunLoad();
    EXPECT_TRUE(controller->IsRewardedAdLoaded(Pop));
}

TEST_F(AdvertisementControllerTest, AnOpenedAdIsCountedInTheSaveAndReported) {
    StartLoaded();
    // Opening the ad is what counts: the impression is checked before any reward or close.
    auto showing = controller->ShowRewardedAd(Energy, {}, {});
    RunFrames(3);
    const auto watches = analytics->EventsOf<IAdStartWatchAnalyticsEvent>();
    ASSERT_EQ(watches.size(), 1U);
    EXPECT_EQ(watches[0]->PlacementId(), Energy);
    EXPECT_EQ(watches[0]->AdNetworkId(), "LocalRewardedAdapter");
    EXPECT_EQ(saves->Document().AdSave().GetOrElse(nullptr)->ImpressionCount(), 1);
    // Closes the screen so that the show ends before teardown.
    PressClose();
    RunFrames(3);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Advertisement
