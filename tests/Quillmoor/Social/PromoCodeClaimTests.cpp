/*
 * Drives promo code claims through a test harness and checks what each one leaves behind: the
 * saved code entry, the rewards paid, the claimed signal and the queued popup. The fixture signs
 * the service in before a test body starts. A claim is a task that advances while frames run, so
 * the tests either await it or run frames themselves. Payment also waits for the popups to be
 * marked installed, so tests that expect an outcome call Ready first. The final test does without
 * the fixture because it needs a service that has not been set up.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "GetSocialHarness.h"
#include "Platform/Engine/Log.h"
#include "Quillmoor/DeepLinking/DeepLinks.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/PlayerResources/UI/GenericRewardingPopupPresenter.h"
#include "Quillmoor/Social/GetSocial/PromoCodeClaimedSignal.h"
#include "Support/EngineFixture.h"
#include "Support/FrameHost.h"

namespace Tarnwick::Quillmoor::Social::Testing {
namespace {

using nlohmann::json;
using Platform::Engine::LogType;
using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;
using Reward = PlayerResources::Rewards::PlayerRewardDefinition::RewardWithId;

// Claims over a signed-in service, with the game scene's popup layer and its item catalogue.
class PromoCodeClaimTest : public Platform::Testing::EngineFixture {
protected:
    std::unique_ptr<GetSocialHarness> h;
    std::shared_ptr<UI::UIController> popups;
    std::shared_ptr<Platform::Di::Container> game = Platform::Di::Container::Create();
    std::shared_ptr<GetSocialController> controller;
    std::vector<Rewards> claimedSignals;
    Platform::Subscription subscription;

    void SetUp() override {
        EngineFixture::SetUp();
        h = std::make_unique<GetSocialHarness>(DataDir());
        // The claimed date is later compared with this same clock for exact equality, so the
        // result does not depend on the machine's time.
        h->time->SetUtcNow(Platform::DateTime(2026, 12, 30, 4, 0, 0, 0, Platform::DateTimeKind::Utc));
        popups = UI::UIController::Factory().Create();
        // The catalogue holds this one item, so a reward naming Energy2 can be granted while an
        // unknown item is skipped with a warning.
        auto energy = std::make_shared<Gameplay::Data::ItemData>();
        energy->Identifier = "Energy2";
        energy->SetName("Energy2");
        energy->SetType("Energy");
        energy->SetLevel(2);
        game->Bind<Items::IItemSettingsAggregate>().FromInstance(
            std::shared_ptr<Items::IItemSettingsAggregate>(std::make_shared<Items::ItemSettingsAggregate>(
                std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{energy})));
        // The harness and the test share one popup controller, which lets a test read back what a
        // claim has queued.
        h->BindPopups(popups);
        h->Build();
        // As each game context start does, after the application context injected its own.
        popups->Setup(*game);
        controller = h->Controller();
        // Subscribed before any claim is made, so the tests can compare the whole list of signals
        // and not just the latest one.
        subscription = h->Bus().Subscribe<PromoCodeClaimedSignal>(
            [this](const PromoCodeClaimedSignal& signal) { claimedSignals.push_back(signal.Rewards); });
        Await(controller->SetupAsync({}));
        // Drops whatever the set-up logged, since the tests check exact message counts.
        Logs().Clear();
    }
    void TearDown() override {
        // The callback captures this fixture and hangs on the harness's bus, so it is released
        // while the harness still exists.
        subscription.Dispose();
        controller.reset();
        h.reset();
        EngineFixture::TearDown();
    }

    // Runs at most 600 frames until the task completes, then returns its result. Tests that expect
    // a faulted claim run the frames themselves and check IsFaulted instead.
    template <class T>
    T Await(const Platform::Async::Task<T>& task) {
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    // Lifts the condition that holds a claim back between the service accepting the code and the
    // rewards being paid.
    void Ready() { popups->MarkPopupsInstalled(); }

    // The rewards of each queued rewarding popup.
    std::vector<Rewards> QueuedRewardPopups() const {
        std::vector<Rewards> shown;
        for (const auto& entry : popups->QueuedPopups()) {
            // The name is checked before the cast because any_cast throws when the payload has
            // another type.
            if (entry.PopupName == "GenericRewardingPopup") {
                shown.push_back(
                    std::any_cast<GenericRewardingPopupPresenter::Payload>(entry.Payload).Rewards);
            }
        }
        return shown;
    }
};

TEST_F(PromoCodeClaimTest, AClaimPaysBeforeTheCodeTurnsClaimedAndShowsItsPopupOnceThePopupsAreThere) {
    // Ready has not been called yet, so the claim halts midway: the entry is saved as pending and
    // the service has taken the code, but nothing is paid.
    const auto claim = controller->ClaimPromoCode("ABC", {});
    RunFrames(10);
    ASSERT_EQ(h->PromoCodes().size(), 1u);
    EXPECT_EQ(h->PendingEntries("ABC"), 1);
    EXPECT_EQ(json::parse(h->service->DumpJson())["claims"], json::array({"ABC"}));
    EXPECT_TRUE(h->rewards->paid.empty()) << "nothing is paid before the game scene's popups";
    EXPECT_TRUE(QueuedRewardPopups().empty());

    Ready();
    Await(claim);
    const Rewards expected = {Reward("", 25, Kind::Gem), Reward("Energy2", 2, Kind::Item)};
    ASSERT_EQ(h->rewards->paid.size(), 1u);
    EXPECT_EQ(h->rewards->paid[0].rewards, expected);
    EXPECT_EQ(h->rewards->paid[0].reason, "promo_code");
    // Captured at the moment of payment. It shows the entry was still pending then, so the claimed
    // state asserted below can only have followed the payment.
    EXPECT_TRUE(h->rewards->paid[0].entryPendingThen);
    ASSERT_EQ(h->PromoCodes().size(), 1u);
    EXPECT_EQ(h->PromoCodes()[0]->State(), GameSave::PromoCodeInfo::STATE_CLAIMED);
    EXPECT_EQ(h->PromoCodes()[0]->ClaimedDate(), h->time->CurrentUtc());
    EXPECT_EQ(claimedSignals, std::vector<Rewards>{expected});
    EXPECT_EQ(QueuedRewardPopups(), std::vector<Rewards>{expected});
}

TEST_F(PromoCodeClaimTest, TwoLinksOfOneCodeKeepOneEntryAndGrantOnce) {
    Ready();
    // Both claims start before a frame runs, so they overlap. The losing one must neither add a
    // second entry nor pay again.
    const auto first = controller->ClaimPromoCode("ABC", {});
    const auto second = controller->ClaimPromoCode("ABC", {});
    for (int frame = 0; frame < 100 && !(first.IsCompleted() && second.IsCompleted()); ++frame) {
        RunFrame();
    }
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsFaulted()) << "the service takes a code once";
    ASSERT_EQ(h->PromoCodes().size(), 1u);
    EXPECT_EQ(h->PromoCodes()[0]->State(), GameSave::PromoCodeInfo::STATE_CLAIMED);
    EXPECT_EQ(h->rewards->paid.size(), 1u);
}

TEST_F(PromoCodeClaimTest, AClaimedCodeTriedAgainKeepsItsOneEntry) {
    Ready();
    Await(controller->ClaimPromoCode("ABC", {}));
    // Here the first claim has fully finished. The refusal must leave the entry claimed and not
    // put it back to pending.
    const auto again = controller->ClaimPromoCode("ABC", {});
    for (int frame = 0; frame < 100 && !again.IsCompleted(); ++frame) {
        RunFrame();
    }
    EXPECT_TRUE(again.IsFaulted());
    ASSERT_EQ(h->PromoCodes().size(), 1u);
    EXPECT_EQ(h->PromoCodes()[0]->State(), GameSave::PromoCodeInfo::STATE_CLAIMED);
    EXPECT_EQ(h->rewards->paid.size(), 1u);
}

TEST_F(PromoCodeClaimTest, AnEmptyRewardListIsClaimedWithAnEmptyPopup) {
    Ready();
    Await(controller->ClaimPromoCode("EMPTY", {}));
    ASSERT_EQ(h->PromoCodes().size(), 1u);
    EXPECT_EQ(h->PromoCodes()[0]->State(), GameSave::PromoCodeInfo::STATE_CLAIMED);
    ASSERT_EQ(h->rewards->paid.size(), 1u);
    // An empty list still goes through the payout once, with nothing in it, whereas unreadable
    // rewards never reach it.
    EXPECT_TRUE(h->rewards->paid[0].rewards.empty());
    // The expected vector has one element that is itself empty: the signal fired once without
    // rewards. An empty vector would mean that it never fired.
    EXPECT_EQ(claimedSignals, std::vector<Rewards>{Rewards{}});
    EXPECT_EQ(QueuedRewardPopups(), std::vector<Rewards>{Rewards{}});
}

TEST_F(PromoCodeClaimTest, UnreadableRewardsGrantNothingAndTheCodeTurnsClaimed) {
    Ready();
    // Awaiting works here because unreadable rewards do not fault the claim; they cost a warning
    // and the code is still used up.
    Await(controller->ClaimPromoCode("BROKEN", {}));
    EXPECT_EQ(Logs().Count(LogType::Warning, "are not a list of rewards"), 1);
    ASSERT_EQ(h->PromoCodes().size(), 1u);
    EXPECT_EQ(h->PromoCodes()[0]->State(), GameSave::PromoCodeInfo::STATE_CLAIMED);
    EXPECT_TRUE(h->rewards->paid.empty());
    EXPECT_TRUE(claimedSignals.empty());
    EXPECT_TRUE(QueuedRewardPopups().empty());
}

TEST_F(PromoCodeClaimTest, RewardsOutsideWhatACodeMayGrantAreSkippedWithAWarningEach) {
    Ready();
    Await(controller->ClaimPromoCode("BAD", {}));
    const Rewards granted = {Reward("RES_BingoBalls", 3, Kind::Res)};
    ASSERT_EQ(h->rewards->paid.size(), 1u);
    EXPECT_EQ(h->rewards->paid[0].rewards, granted);
    // Each reason must be logged exactly once, and the two amount ranges have separate messages.
    // The valid reward, 3 of RES_BingoBalls, is paid despite its rejected neighbours.
    for (const char* why :
         {"does not read", "its kind is not one", "its amount is outside 1 to 10000",
          "the game has no such item", "its amount is outside 1 to 20", "the game has no such resource"}) {
        EXPECT_EQ(Logs().Count(LogType::Warning, why), 1) << why;
    }
    EXPECT_EQ(QueuedRewardPopups(), std::vector<Rewards>{granted});
}

TEST_F(PromoCodeClaimTest, ARefusedClaimThroughItsLinkIsLoggedOnceAndStaysPending) {
    Ready();
    // Fired over the bus, the claim hands no task back to the test, so the refusal is observed
    // through the log.
    h->Bus().Fire(DeepLinking::DeepLinks::ClaimPromoCode("NOPE"));
    RunFrames(10);
    EXPECT_EQ(Logs().Count(LogType::Exception, "There is no promo code 'NOPE'."), 1);
    EXPECT_EQ(h->PendingEntries("NOPE"), 1);
    EXPECT_TRUE(h->rewards->paid.empty());
    EXPECT_TRUE(QueuedRewardPopups().empty());
}

TEST_F(PromoCodeClaimTest, CodesNoServiceIssuesAreTurnedAwayBeforeAnythingIsSaved) {
    Ready();
    // The codes are empty, hold a space, a percent sign or a semicolon, or are too long. The 33
    // letters are otherwise valid characters, so length alone rejects that one.
    for (const std::string& code : {std::string(), std::string("A B"), std::string("A%20B"),
                                    std::string(33, 'A'), std::string("ABC;DROP")}) {
        // Cleared for each code, so the single warning counted below belongs to the code just
        // tried.
        Logs().Clear();
        Await(controller->ClaimPromoCode(code, {}));
        EXPECT_EQ(Logs().Count(LogType::Warning), 1) << code;
    }
    EXPECT_TRUE(h->PromoCodes().empty());
    EXPECT_EQ(json::parse(h->service->DumpJson())["claims"], json::array());
}

// Before the set-up has signed in: the claim waits 30 s of real time, then gives up.
TEST(PromoCodeClaimWaitTest, AClaimWhileTheServiceIsNotReadyGivesUpAfterThirtySeconds) {
    Platform::Testing::FrameHost host{250.0};
    Platform::Testing::TempFolder folder;
    auto logs = std::make_shared<Platform::Testing::LogCapture>();
    const auto previous = Platform::Engine::Debug::GetLogHandler();
    // The log handler is global and no fixture manages it here, so the test swaps it by hand and
    // puts the previous one back at the end.
    Platform::Engine::Debug::SetLogHandler(logs);
    {
        // The inner scope destroys the harness while the capturing handler is still installed.
        GetSocialHarness h(folder.Path());
        h.Build();
        const auto claim = h.Controller()->ClaimPromoCode("ABC", {});
        // After 29 s the claim must still be waiting; another 1.5 s makes 30.5 s, just past the
        // limit.
        host.RunFor(29000);
        EXPECT_FALSE(claim.IsCompleted());
        host.RunFor(1500);
        // Giving up ends the task without a fault. The failure shows in the log alone, and no code
        // entry is saved.
        EXPECT_TRUE(claim.IsCompletedSuccessfully());
        EXPECT_EQ(
            logs->Count(LogType::Exception,
                        "Cannot claim promo code after 30 seconds: GetSocial is still not initialized."),
            1);
        EXPECT_TRUE(h.PromoCodes().empty());
    }
    Platform::Engine::Debug::SetLogHandler(previous);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Social::Testing
