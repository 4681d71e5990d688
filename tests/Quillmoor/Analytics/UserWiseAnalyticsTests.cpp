/*
 * Raises analytics events on the UserWise controller and checks the exact record each one leaves
 * in the live-ops log. The call goes from the controller through the analytics service and the
 * UserWise wrapper to the local SDK, which writes one line per event: its name, then a list of
 * key, data type and value. A table pairs each event with its expected line, and one loop raises
 * them in table order against a single log. Since the records pile up, the newest line belongs to
 * the event just raised, and the final count shows that no event wrote more than one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "Platform/Services/LiveOps/LocalLiveOpsSdk.h"
#include "Quillmoor/Analytics/IPlayerLevelUpAnalyticsEvent.h"
#include "Quillmoor/Analytics/IPlayerNameChangedAnalyticsEvent.h"
#include "Quillmoor/Analytics/UserWise/UserWiseAnalyticsController.h"
#include "Quillmoor/Analytics/UserWise/UserWiseAnalyticsService.h"
#include "Quillmoor/Board/IBoardAreaUnlockedAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneStepCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentsUnlockedAnalyticsEvent.h"
#include "Quillmoor/Items/IBackPackActionAnalyticsEvent.h"
#include "Quillmoor/Items/IItemStarLevelFeatureUnlockedAnalyticsEvent.h"
#include "Quillmoor/Transaction/TransactionEvent.h"
#include "Quillmoor/UI/Core/UIActionAnalyticsEvent.h"
#include "Quillmoor/UserWise/UserWiseController.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Analytics::UserWise {
namespace {

using Platform::Services::Ads::AdValue;
using Platform::Services::Ads::PrecisionType;
using Testing::RecordLines;
using Transaction::TransactionEvent;
using Transaction::TransactionPaymentDetails;
using Transaction::TransactionProductDetails;

// A task of a chain and level, as the task events read it.
class TaskStarted final : public Gameplay::Tasks::ITaskStartedAnalyticsEvent {
public:
    // The record must carry this number as an INTEGER, so it differs from the levels of the other
    // cases (5 and 12) and a mix-up would show.
    [[nodiscard]] int32_t Level() const override { return 2; }
    [[nodiscard]] const std::string& TaskName() const override { return name_; }
    // The expected record is named task_started, so neither this name nor the empty parameters
    // below may reach it; the service has to take its data from Level and TaskName.
    [[nodiscard]] const char* EventName() const override { return "unused"; }
    [[nodiscard]] Platform::Json::JsonValue Parameters() const override { return {}; }

private:
    // Mixed case on purpose: the expected record holds "tildarenovates", so the test also covers
    // the lower-casing of task names.
    std::string name_ = "TildaRenovates";
};

// Overrides nothing but the level, which is the single field of the expected board_area_unlocked
// record.
class AreaUnlocked final : public Board::IBoardAreaUnlockedAnalyticsEvent {
public:
    [[nodiscard]] int32_t Level() const override { return 5; }
};

// The provider over the live-ops wrapper and the local SDK, whose records show what the service got.
class UserWiseAnalyticsTest : public ::testing::Test {
protected:
    // Must stay above the log, which takes its path on construction; members are built in
    // declaration order and destroyed in reverse, so the folder also outlives the log.
    Platform::Testing::TempFolder folder;
    Testing::TemporaryAnalyticsLog log{folder.Path()};
    UserWiseAnalyticsController controller{
        std::make_shared<UserWiseAnalyticsService>(std::make_shared<Quillmoor::UserWise::UserWiseController>(
            std::make_shared<Quillmoor::Testing::MemorySaveController>(),
            std::make_shared<Platform::Services::LiveOps::LocalLiveOpsSdk>()))};
};

// The lines are compared as whole strings, so a renamed key, another order of fields or a number
// sent as text instead of INTEGER or FLOAT fails the case.
TEST_F(UserWiseAnalyticsTest, EachEventHasItsNameAndItsDataInOrderWithTheDataTypes) {
    struct Case {
        // Runs later, inside the loop, so that building the table raises nothing; the lambdas
        // capture the fixture by reference and must not outlive the test.
        std::function<void()> raise;
        std::string line;
    };
    const std::vector<Case> cases{
        {[&] {
             // The amount 1500 is expected unscaled and as the STRING "1500", and the precision as
             // its name "Estimated", not as a number.
             controller.HandleEvent(
                 Testing::AdOnPaid(AdValue{"USD", 1500, PrecisionType::Estimated}, "admob", "OutOfEnergy"));
         },
         R"(ad_onpaid [["currency","STRING","USD"],["precision","STRING","Estimated"],["value","STRING","1500"],)"
         R"(["ad_network","STRING","admob"],["placement","STRING","OutOfEnergy"]])"},
        {[&] { controller.HandleEvent(Testing::AdStartWatch("OutOfEnergy", "admob")); },
         R"(ad_impression [["ad_type","STRING","rewarded_video"],["placement","STRING","OutOfEnergy"],)"
         R"(["ad_network","STRING","admob"]])"},
        {[&] {
             // With neither product nor payment details, the keys stay in the record: product_id
             // and currency_code become null and quantity becomes 0. The amount 100.5 is exact in
             // a float, so its text has no rounding digits.
             controller.HandleEvent(TransactionEvent("earn_hc", "purchase", {}, {}, "HC", 100.5F, {}, false));
         },
         R"(economy_action [["event_name","STRING","earn_hc"],["user_action","STRING","purchase"],)"
         R"(["product_id","STRING",null],["quantity","INTEGER",0],["currency_type","STRING","HC"],)"
         R"(["currency_amount","FLOAT",100.5],["currency_code","STRING",null]])"},
        {[&] {
             // The counterpart with all details given: product "Tool1" with quantity 3, and the
             // currency code "EUR" from the payment. Spending keeps its minus sign, -25.0. The
             // price of 1.0 and the last flag have no field in the record.
             controller.HandleEvent(TransactionEvent(
                 "spend_sc", "shop", {},
                 Tarnwick::Common::Option<TransactionProductDetails>(
                     TransactionProductDetails{Tarnwick::Common::Option<std::string>("Tool1"), 3}),
                 "SC", -25.0F,
                 Tarnwick::Common::Option<TransactionPaymentDetails>(TransactionPaymentDetails{"EUR", 1.0}),
                 true));
         },
         R"(economy_action [["event_name","STRING","spend_sc"],["user_action","STRING","shop"],)"
         R"(["product_id","STRING","Tool1"],["quantity","INTEGER",3],["currency_type","STRING","SC"],)"
         R"(["currency_amount","FLOAT",-25.0],["currency_code","STRING","EUR"]])"},
        {[&] {
             controller.HandleEvent(Gameplay::PromptTutorial::TutorialStartedAnalyticsEvent("Tutorial1"));
         },
         R"(tutorial_begin [["tutorial_id","STRING","Tutorial1"]])"},
        {[&] {
             controller.HandleEvent(Gameplay::PromptTutorial::TutorialCompletedAnalyticsEvent("Tutorial1"));
         },
         R"(tutorial_complete [["tutorial_id","STRING","Tutorial1"]])"},
        {[&] { controller.HandleEvent(Items::ItemStarLevelFeatureUnlockedAnalyticsEvent()); },
         "item_star_level_unlocked []"},
        {[&] { controller.HandleEvent(TaskStarted()); },
         R"(task_started [["level","INTEGER",2],["task_name","STRING","tildarenovates"]])"},
        {[&] { controller.HandleEvent(AreaUnlocked()); }, R"(board_area_unlocked [["level","INTEGER",5]])"},
        {[&] { controller.HandleEvent(PlayerLevelUpAnalyticsEvent(12)); },
         R"(player_level_reached [["level","INTEGER",12]])"},
        {[&] { controller.HandleEvent(PlayerNameChangedAnalyticsEvent("Quillford")); },
         R"(name_changed [["name","STRING","Quillford"]])"},
        {[&] { controller.HandleEvent(Gameplay::Tasks::ShipmentsUnlockedAnalyticsEvent()); },
         R"(unlock_achievement [["achievement_id","STRING","Shipments"]])"},
        {[&] { controller.HandleEvent(Items::BackPackActionAnalyticsEvent("backpack_store", "Tool1")); },
         R"(backpack_action [["event_name","STRING","backpack_store"],["item_id","STRING","Tool1"]])"},
        {[&] { controller.HandleEvent(UI::UIActionAnalyticsEvent("UI_popup", "att_game", "open")); },
         R"(ui_action [["event_name","STRING","UI_popup"],["category","STRING","att_game"],)"
         R"(["action","STRING","open"]])"},
        {[&] {
             // The path "a,b" holds a comma and must arrive as one string, not be split into two
             // values.
             controller.HandleEvent(
                 Conversation::CutsceneStepCompletedAnalyticsEvent("Intro", 2, "002_b", "a,b"));
         },
         R"(cutscene_step_completed [["cutscene_id","STRING","Intro"],["step_index","INTEGER",2],)"
         R"(["step_name","STRING","002_b"],["path","STRING","a,b"]])"},
    };
    for (const auto& c : cases) {
        c.raise();
        // Stops the test when nothing was logged, since back() on an empty vector is undefined.
        ASSERT_FALSE(RecordLines("liveops").empty());
        // A case that logs nothing is caught here as well, because the last line is then still
        // that of the case before, which differs.
        EXPECT_EQ(RecordLines("liveops").back(), c.line);
    }
    // Looking at the last line alone would miss an event that writes an extra record first; equal
    // totals rule that out.
    EXPECT_EQ(RecordLines("liveops").size(), cases.size());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Analytics::UserWise
