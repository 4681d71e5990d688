// The request cooldown and its two skips on doubles of the save, the clock, ads, gems and the shop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GiftingPopupDoubles.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"
#include "Quillmoor/Teams/Gifting/SetTeamsGiftingLastHelpRequestSentCommand.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingConfig.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingTimeSkipController.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTimeController.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Async::Task;

// The fake clock starts at this instant and the request times are offsets from it, so the
// remaining cooldown is exact: a request at 10:00 with eight hours to wait ends at 18:00.
const DateTime TenUtc(2026, 12, 30, 10, 0, 0, 0, Platform::DateTimeKind::Utc);

// The controller is built over these same shared doubles, so what a test sets on them is what the
// controller works with, and what it leaves there can be read back. The test framework makes a new
// fixture for each test, but passes of a loop inside one test share it.
class TeamsGiftingTimeSkipControllerTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        clock->SetUtcNow(TenUtc);
        config->isEnabled = true;
        // 28800 s is 8 x 3600 s, eight hours. The switch for ad skips is not set here; the tests
        // that depend on it set it themselves.
        config->helpCooldownTimeSeconds = 28800;
        config->skipCooldownGemAmount = 100;
    }

    // A new controller over the fixture's doubles, with the configuration table or without it.
    std::shared_ptr<TeamsGiftingTimeSkipController> Make(bool withTable) {
        using Option = TeamsGiftingTimeSkipController::ConfigOption;
        // The controller receives the pointers held at this moment, so a test that replaces save
        // must do it before calling Make. The gems double fills two parameters, which makes the
        // balance and the spending meet in one object.
        return std::make_shared<TeamsGiftingTimeSkipController>(
            std::make_shared<const Option>(
                withTable ? Option(std::shared_ptr<const ITeamsGiftingConfig>(config)) : Option()),
            save, ads, gems, gems, std::make_shared<Transaction::TransactionEventFactory>(), shop, clock);
    }
    TeamsGiftingTimeSkipController& Controller() {
        // Built on first use, so a test can prepare the doubles first. Afterwards the same
        // controller is returned and stays on the save it was built with; tests that swap the save
        // in a loop call Make instead.
        if (!controller_) {
            controller_ = Make(true);
        }
        return *controller_;
    }
    void RequestedAt(DateTime time) { save->ModifySave(SetTeamsGiftingLastHelpRequestSentCommand(time)); }
    [[nodiscard]] bool HasRecordedRequest() {
        // Each level of the save may be absent. A missing teams save, a missing gifting save and a
        // missing time all end up as "no request recorded" without a null being dereferenced.
        const auto teams = save->GetReadOnlySave()->TeamsSave().GetOrElse(nullptr);
        const auto gifting = teams ? teams->GiftingSave().GetOrElse(nullptr) : nullptr;
        return gifting && gifting->LastHelpRequestTime().HasValue();
    }
    template <class T>
    T Await(const Task<T>& task) {
        // A task that is already complete costs no frame; one that never completes fails the check
        // after 20 frames instead of hanging the run.
        for (int frame = 0; frame < 20 && !task.IsCompleted(); ++frame) {
            RunFrames(1);
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    std::shared_ptr<TeamsGiftingConfig> config = std::make_shared<TeamsGiftingConfig>();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> save =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<Testing::FakeAds> ads = std::make_shared<Testing::FakeAds>();
    std::shared_ptr<Testing::Gems> gems = std::make_shared<Testing::Gems>();
    std::shared_ptr<Testing::RecordingShopFlow> shop = std::make_shared<Testing::RecordingShopFlow>();

private:
    // Private, so the test bodies, which are derived classes, must go through Controller() and
    // cannot meet it while it is still null.
    std::shared_ptr<TeamsGiftingTimeSkipController> controller_;
};

TEST_F(TeamsGiftingTimeSkipControllerTest, TheCooldownEndsEightHoursAfterTheLastRequestWithOrWithoutATable) {
    for (const bool table : {true, false}) {
        SCOPED_TRACE(table ? "the table's 28800 s" : "no table");
        // Without a new save the second pass would start with the first pass's request and the "no
        // request recorded" check would fail. It has to precede Make, which hands over the current
        // save.
        save = std::make_shared<Quillmoor::Testing::MemorySaveController>();
        auto controller = Make(table);
        EXPECT_FALSE(controller->GetCooldownEndTime().HasValue()) << "no request recorded";
        // Recorded after the controller was made, so the end time must come from the save at the
        // time of the call. Both passes expect 10:00 + 28800 s = 18:00 and a price of 100, so the
        // values used without a table equal those in SetUp.
        RequestedAt(TenUtc);
        const DateTime end = controller->GetCooldownEndTime().GetOrElse(DateTime());
        EXPECT_EQ(end.ToIsoString(),
                  DateTime(2026, 12, 30, 18, 0, 0, 0, Platform::DateTimeKind::Utc).ToIsoString());
        EXPECT_EQ(controller->GetTimeSkipCostInGems(), 100);
    }
}

TEST_F(TeamsGiftingTimeSkipControllerTest, OneGemShortAsksTheShopForOneGemAndKeepsTheCooldown) {
    RequestedAt(TenUtc);
    // The price is 100, so 99 gems leave exactly 1 missing, and that difference, not the whole
    // price, is what the shop is asked for.
    gems->gems = 99;
    EXPECT_FALSE(Await(Controller().TrySkipCooldownWithGems({})));
    ASSERT_EQ(shop->asked.size(), 1U);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(shop->asked[0], (Shop::IShopFlowController::MissingResources{{"HC", 1}}));
    EXPECT_FALSE(shop->focusOnly[0]);
    EXPECT_EQ(gems->gems, 99);
    EXPECT_TRUE(HasRecordedRequest());
}

TEST_F(TeamsGiftingTimeSkipControllerTest, EnoughGemsPayTheSkipAndForgetTheLastRequest) {
    // One minute into the cooldown, with 7 h 59 min left, the full 100 gems are still charged. The
    // balance equals the price, the smallest one that pays.
    RequestedAt(TenUtc - TimeSpan::FromMinutes(1));
    gems->gems = 100;
    EXPECT_TRUE(Await(Controller().TrySkipCooldownWithGems({})));
    EXPECT_EQ(gems->gems, 0);
    EXPECT_EQ(gems->spends, (std::vector<std::string>{"100 teams gifting skip cooldown"}));
    // The skip removes the recorded request instead of moving it back, so there is no end time at
    // all afterwards, not one in the past.
    EXPECT_FALSE(Controller().GetCooldownEndTime().HasValue());
    EXPECT_TRUE(shop->asked.empty());
}

TEST_F(TeamsGiftingTimeSkipControllerTest, ARefusedSpendSkipsNothing) {
    RequestedAt(TenUtc);
    // 500 gems cover the price of 100, so the failure comes from the refused spend and not from a
    // shortage. That is also why the shop is not asked: nothing is missing.
    gems->gems = 500;
    gems->refuse = true;
    EXPECT_FALSE(Await(Controller().TrySkipCooldownWithGems({})));
    // The request may be forgotten only once the spend has succeeded; the other order would give
    // the skip away here.
    EXPECT_TRUE(HasRecordedRequest());
    EXPECT_TRUE(shop->asked.empty());
}

TEST_F(TeamsGiftingTimeSkipControllerTest, WithNoCooldownRunningTheGemSkipSucceedsForFree) {
    struct Case {
        const char* name;
        bool recorded;
        TimeSpan sinceRequest;
    };
    const TimeSpan cooldown = TimeSpan::FromSeconds(28800);
    // The end instant itself counts as over: a request at 02:00 ends at 10:00, which is now, and
    // one at 01:59 ended at 09:59. The time span of the first case is not used, because nothing is
    // recorded for it.
    for (const Case& test :
         std::vector<Case>{{"never asked", false, TimeSpan()},
                           {"ends right now", true, cooldown},
                           {"ended a minute ago", true, cooldown + TimeSpan::FromMinutes(1)}}) {
        SCOPED_TRACE(test.name);
        save = std::make_shared<Quillmoor::Testing::MemorySaveController>();
        // Enough to pay, so a wrong charge would show as 50 gems left.
        gems->gems = 150;
        if (test.recorded) {
            RequestedAt(TenUtc - test.sinceRequest);
        }
        // Made anew in each pass, since Controller() would keep the save of the first one.
        auto controller = Make(true);
        EXPECT_TRUE(Await(controller->TrySkipCooldownWithGems({})));
        EXPECT_EQ(gems->gems, 150);
        EXPECT_TRUE(gems->spends.empty());
        EXPECT_TRUE(shop->asked.empty());
    }
}

TEST_F(TeamsGiftingTimeSkipControllerTest, WithAdSkipsOffTheAdServiceIsNeverAsked) {
    RequestedAt(TenUtc);
    // An ad is ready, so the refusals below can come only from the switch or the missing table.
    ads->loaded = true;
    for (const bool table : {true, false}) {
        SCOPED_TRACE(table ? "the table switches them off" : "no table");
        config->isSkipCooldownWithAdsEnabled = false;
        auto controller = Make(table);
        EXPECT_FALSE(controller->CanTimeBeSkippedWithAd());
        EXPECT_FALSE(Await(controller->SkipCooldownWithAd({})));
    }
    // The ads double is shared by both passes, so these checks after the loop cover the two
    // together.
    EXPECT_TRUE(ads->asked.empty());
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_TRUE(HasRecordedRequest());
}

TEST_F(TeamsGiftingTimeSkipControllerTest, WithAdSkipsOnButNoAdLoadedNothingIsShown) {
    RequestedAt(TenUtc);
    config->isSkipCooldownWithAdsEnabled = true;
    EXPECT_FALSE(Controller().CanTimeBeSkippedWithAd());
    // Read before the skip is tried, while the list holds just the one question from
    // CanTimeBeSkippedWithAd.
    EXPECT_EQ(ads->asked, (std::vector<std::string>{"rewardedVideoTeamsGiftingTimeSkip"}));
    EXPECT_FALSE(Await(Controller().SkipCooldownWithAd({})));
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_TRUE(HasRecordedRequest());
}

TEST_F(TeamsGiftingTimeSkipControllerTest, AnAdEndsTheCooldownOnlyWhenItPaysOut) {
    struct Case {
        const char* name;
        bool rewarded;
    };
    config->isSkipCooldownWithAdsEnabled = true;
    ads->loaded = true;
    for (const Case& test : std::vector<Case>{{"watched to the end", true}, {"closed early", false}}) {
        SCOPED_TRACE(test.name);
        // Recorded again in each pass, because the rewarded ad of the first pass has removed the
        // request from the shared save.
        RequestedAt(TenUtc);
        // The task is kept and not awaited yet: it cannot finish before End is called, so Await
        // would use up its frames and fail.
        const auto skip = Controller().SkipCooldownWithAd({});
        RunFrames(2);
        ASSERT_FALSE(skip.IsCompleted()) << "waits for the ad";
        // The list grows over the passes, so the last entry is the ad of this pass.
        EXPECT_EQ(ads->shown.back(), "rewardedVideoTeamsGiftingTimeSkip");
        ads->End(test.rewarded);
        EXPECT_EQ(Await(skip), test.rewarded);
        EXPECT_EQ(HasRecordedRequest(), !test.rewarded);
    }
}

TEST_F(TeamsGiftingTimeSkipControllerTest, AnAdThatFailsToShowFailsTheSkipAndKeepsTheCooldown) {
    RequestedAt(TenUtc);
    config->isSkipCooldownWithAdsEnabled = true;
    ads->loaded = true;
    const auto skip = Controller().SkipCooldownWithAd({});
    ads->Fail();
    RunFrames(2);
    // A failed show is told apart from an ad closed early: that one completes with false, this one
    // faults. The state is read directly, since Await would go on to ask for a result.
    ASSERT_TRUE(skip.IsCompleted());
    EXPECT_TRUE(skip.IsFaulted());
    EXPECT_TRUE(HasRecordedRequest());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Gifting
