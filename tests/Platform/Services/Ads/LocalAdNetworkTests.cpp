/*
 * Takes a rewarded ad from load through show to reward and close on the local ad network, and
 * compares the events it raises with the network's JSON dump and the ad screen. Events arrive on
 * later frames and not inside the calls, so a test acts, runs frames and then reads the recorded
 * list. Outcomes queued on the shared network decide how a load or a show ends. The last tests
 * cover the outcome names and the start-up status.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/KeyCode.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/Ads/LocalAdNetwork.h"
#include "Platform/Services/Ads/LocalAdScreen.h"
#include "Platform/Services/Ads/MobileAds.h"
#include "Platform/Services/Ads/RewardedAd.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Support/EngineFixture.h"
#include "Support/KeyDownProbe.h"

namespace Platform::Services::Ads {
namespace {

// Frames of five seconds and a little more at the fixture's 16 ms frame.
constexpr int kRewardFrames = 5000 / 16 + 3;

// Records ad events as short texts in one list, so a single comparison checks which events came,
// what data they carried and in what order. The network is shared between tests, so it is reset on
// both sides of each one to keep queued outcomes and past shows from leaking into the next.
class LocalAdNetworkTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LocalAdNetwork::Shared()->Reset();
    }
    // Reverse order of SetUp: the network is reset while the engine fixture is still up.
    void TearDown() override {
        LocalAdNetwork::Shared()->Reset();
        EngineFixture::TearDown();
    }

    // An ad of "local/pop" whose every event lands in `events`.
    std::shared_ptr<RewardedAd> Ad() {
        auto ad = RewardedAd::Create("local/pop");
        // The handlers capture the fixture and their handles are stored in it, so when a test
        // makes two ads, the events of both land in the same list.
        subscriptions_.push_back(ad->OnAdLoaded.Subscribe([this] { events_.push_back("loaded"); }));
        subscriptions_.push_back(ad->OnAdFailedToLoad.Subscribe([this](const LoadAdError& error) {
            events_.push_back("failed-to-load " + error.Domain + " " + std::to_string(error.Code) + " " +
                              error.Message);
        }));
        subscriptions_.push_back(ad->OnAdOpening.Subscribe([this] { events_.push_back("opening"); }));
        // The amount and the precision enum are written as plain numbers, which gives texts such
        // as "paid USD 1500 1".
        subscriptions_.push_back(ad->OnPaidEvent.Subscribe([this](const AdValue& value) {
            events_.push_back("paid " + value.CurrencyCode + " " + std::to_string(value.Value) + " " +
                              std::to_string(static_cast<int>(value.Precision)));
        }));
        subscriptions_.push_back(
            ad->OnUserEarnedReward.Subscribe([this](const Reward&) { events_.push_back("reward"); }));
        subscriptions_.push_back(ad->OnAdClosed.Subscribe([this] { events_.push_back("closed"); }));
        subscriptions_.push_back(ad->OnAdFailedToShow.Subscribe([this](const AdError& error) {
            events_.push_back("failed-to-show " + error.Domain + " " + std::to_string(error.Code) + " " +
                              error.Message);
        }));
        return ad;
    }
    // Runs a load to its end and clears the "loaded" event, so that a test sees only what the show
    // causes. Skip or FailShow may be queued before this call, because a load leaves them in the
    // queue; a queued NoFill would be used up here and the ad would not load.
    std::shared_ptr<RewardedAd> LoadedAd() {
        auto ad = Ad();
        ad->LoadAd();
        RunFrames(RewardedAd::LoadFrames + 1);
        // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function that
        // returns void.
        EXPECT_TRUE(ad->IsLoaded());
        events_.clear();
        return ad;
    }
    // With no screen open this returns a marker text and does not dereference null, so a failed
    // comparison stays readable.
    static std::string CountdownText() {
        const auto* countdown = Ui::UiPath::Find("LocalAdScreen/Countdown");
        return countdown ? countdown->GetComponent<Ui::Text>()->GetText() : std::string("(no screen)");
    }
    // Each call parses a new snapshot; a test that compares several fields of one moment keeps the
    // result.
    static Json::JsonValue Dump() { return Json::Parse(LocalAdNetwork::Shared()->DumpJson()).Value(); }

    std::vector<std::string> events_;
    std::vector<Subscription> subscriptions_;
};

TEST_F(LocalAdNetworkTest, LoadAnswersOnALaterFrame) {
    auto ad = Ad();
    ad->LoadAd();
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(ad->IsLoaded());
    // Between the call and its answer the unit is listed as loading and not loaded. The whole
    // object is compared, so a new field in the dump would fail this check.
    EXPECT_EQ(Dump()["units"][0],
              Json::JsonValue({{"id", "local/pop"}, {"loaded", false}, {"loading", true}}));
    RunFrames(RewardedAd::LoadFrames + 1);
    EXPECT_EQ(events_, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(ad->GetResponseInfo().MediationAdapterClassName, "LocalRewardedAdapter");
    EXPECT_EQ(Dump()["units"][0]["loaded"], true);
}

TEST_F(LocalAdNetworkTest, NoFillFailsOneLoadAndTheNextLoads) {
    // One queued outcome serves one load: the first LoadAd uses it up, and the second finds the
    // queue empty and succeeds.
    LocalAdNetwork::Shared()->QueueOutcome(LocalAdNetwork::Outcome::NoFill);
    auto ad = Ad();
    ad->LoadAd();
    RunFrames(RewardedAd::LoadFrames + 1);
    EXPECT_EQ(events_, std::vector<std::string>{"failed-to-load local 3 No fill"});
    EXPECT_FALSE(ad->IsLoaded());
    ad->LoadAd();
    RunFrames(RewardedAd::LoadFrames + 1);
    EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(LocalAdNetworkTest, WatchedAdPaysAndRewardsAfterFiveSeconds) {
    auto ad = LoadedAd();
    ad->Show();
    // Show uses up the loaded ad at once, while its events wait for the next frame.
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(events_.empty());
    RunFrame();
    EXPECT_EQ(events_, (std::vector<std::string>{"opening", "paid USD 1500 1"}));
    EXPECT_EQ(CountdownText(), "Reward in 5");
    EXPECT_EQ(Ui::UiPath::Find("LocalAdScreen/Title")->GetComponent<Ui::Text>()->GetText(), "Advertisement");
    EXPECT_TRUE(Dump()["screenOpen"].get<bool>());
    // 5000 / 16 is 312 in integer division, so with the 3 extra frames this runs 315 frames, or
    // 5040 ms, just past the five seconds.
    RunFrames(kRewardFrames);
    EXPECT_EQ(CountdownText(), "Reward earned");
    // Earning the reward does not close the screen; it stays open until the button is pressed.
    Ui::UiPath::Find("LocalAdScreen/CloseButton")->GetComponent<Ui::Button>()->Press();
    RunFrame();
    EXPECT_EQ(events_, (std::vector<std::string>{"opening", "paid USD 1500 1", "reward", "closed"}));
    EXPECT_EQ(Ui::UiPath::Find("LocalAdScreen"), nullptr);
    const auto dump = Dump();
    EXPECT_EQ(dump["shows"], Json::JsonValue::array({{{"unit", "local/pop"}, {"rewarded", true}}}));
    EXPECT_FALSE(dump["screenOpen"].get<bool>());
}

TEST_F(LocalAdNetworkTest, ClosedEarlyOrSkippedEarnsNothing) {
    struct Case {
        const char* name;
        std::optional<LocalAdNetwork::Outcome> queued;
        bool pressEscape;
    };
    for (const Case& c :
         std::vector<Case>{{"escape", std::nullopt, true}, {"skip", LocalAdNetwork::Outcome::Skip, false}}) {
        // Both cases run inside one fixture, so the network is reset by hand to make shows[0] the
        // show of the current case.
        LocalAdNetwork::Shared()->Reset();
        if (c.queued) {
            LocalAdNetwork::Shared()->QueueOutcome(*c.queued);
        }
        auto ad = LoadedAd();
        ad->Show();
        RunFrames(2);
        if (c.pressEscape) {
            PressKey(Engine::KeyCode::Escape);
        } else {
            // Nothing is pressed here: the queued Skip closes the ad by itself. 1000 / 16 + 2 is
            // 64 frames, or 1024 ms.
            RunFrames(1000 / 16 + 2);
        }
        RunFrame();
        EXPECT_EQ(events_, (std::vector<std::string>{"opening", "paid USD 1500 1", "closed"})) << c.name;
        EXPECT_EQ(Dump()["shows"][0]["rewarded"], false) << c.name;
        // Runs on past the reward time to show that a closed ad does not pay out late; the count
        // stays at three events.
        RunFrames(kRewardFrames);
        EXPECT_EQ(events_.size(), 3U) << c.name;
        events_.clear();
    }
}

// One probe updates before the ad and one after it, so the press is kept from readers in either order.
TEST_F(LocalAdNetworkTest, TheEscapeThatClosesTheAdReachesNothingElse) {
    auto& before = Engine::GameObject::Create("before")->AddComponent<Testing::KeyDownProbe>();
    auto ad = LoadedAd();
    ad->Show();
    auto& after = Engine::GameObject::Create("after")->AddComponent<Testing::KeyDownProbe>();
    RunFrames(2);
    PressKey(Engine::KeyCode::Escape);
    RunFrame();
    EXPECT_EQ(events_.back(), "closed");
    EXPECT_EQ(before.escapes + after.escapes, 0);
    // With the ad gone, a second press reaches each probe exactly once, so only the closing press
    // was held back.
    PressKey(Engine::KeyCode::Escape);
    RunFrame();
    EXPECT_EQ(before.escapes, 1);
    EXPECT_EQ(after.escapes, 1);
}

TEST_F(LocalAdNetworkTest, FailShowAndNeverLoadedShowOpenNothing) {
    LocalAdNetwork::Shared()->QueueOutcome(LocalAdNetwork::Outcome::FailShow);
    auto ad = LoadedAd();
    ad->Show();
    RunFrame();
    EXPECT_EQ(events_, std::vector<std::string>{"failed-to-show local 1 Ad failed to show"});
    EXPECT_EQ(Ui::UiPath::Find("LocalAdScreen"), nullptr);
    // The failed show has used up its queued outcome.
    EXPECT_TRUE(Dump()["queued"].empty());

    events_.clear();
    auto unloaded = Ad();
    // Showing an ad that was never loaded also answers with one event on a later frame; only the
    // number of events is checked, not the text.
    unloaded->Show();
    RunFrame();
    EXPECT_EQ(events_.size(), 1U);
    EXPECT_EQ(Ui::UiPath::Find("LocalAdScreen"), nullptr);
}

TEST_F(LocalAdNetworkTest, QueuedNoFillWaitsForALoadNotAShow) {
    auto ad = LoadedAd();
    // Queued after the load, so the show is the first to meet it. The show passes over it and
    // opens as usual, and the entry is still queued afterwards.
    LocalAdNetwork::Shared()->QueueOutcome(LocalAdNetwork::Outcome::NoFill);
    ad->Show();
    RunFrame();
    EXPECT_NE(Ui::UiPath::Find("LocalAdScreen"), nullptr);
    EXPECT_EQ(Dump()["queued"], Json::JsonValue::array({"no-fill"}));
}

TEST(LocalAdNetworkOutcome, ParsesTheScriptNames) {
    EXPECT_EQ(LocalAdNetwork::ParseOutcome("watch"), LocalAdNetwork::Outcome::Watch);
    EXPECT_EQ(LocalAdNetwork::ParseOutcome("skip"), LocalAdNetwork::Outcome::Skip);
    EXPECT_EQ(LocalAdNetwork::ParseOutcome("fail-show"), LocalAdNetwork::Outcome::FailShow);
    EXPECT_EQ(LocalAdNetwork::ParseOutcome("no-fill"), LocalAdNetwork::Outcome::NoFill);
    // Names are matched by case, and an unknown name gives an empty optional.
    EXPECT_EQ(LocalAdNetwork::ParseOutcome("Watch"), std::nullopt);
}

TEST_F(LocalAdNetworkTest, StartUpReportsTheLocalAdapterReadyOnALaterFrame) {
    std::optional<MobileAds::InitializationStatus> status;
    // The callback writes to a local by reference, so it has to run before the test ends; the
    // frame below delivers it.
    MobileAds::Initialize([&status](const MobileAds::InitializationStatus& reported) { status = reported; });
    EXPECT_FALSE(status.has_value());
    RunFrame();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, (MobileAds::InitializationStatus{{"LocalRewardedAdapter", AdapterState::Ready}}));
}

}  // namespace
}  // namespace Platform::Services::Ads
