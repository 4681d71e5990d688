/*
 * Raises game events on an engine analytics controller and compares the record each one writes
 * with an expected name and parameter list. The log is reached through static calls, so the
 * fixture points it at a temporary file before a test and resets it afterwards. Tests read the
 * newest record back from the log, not from the controller. Parameter order, letter case and the
 * two ways of writing an absent value are all part of the comparison.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <clocale>
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/Analytics/AnalyticsLog.h"
#include "Quillmoor/Analytics/AnalyticsText.h"
#include "Quillmoor/Analytics/Engine/EngineAnalyticsController.h"
#include "Quillmoor/Analytics/Engine/EngineAnalyticsService.h"
#include "Quillmoor/Conversation/ICutsceneCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentDeliveryStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskVisualProgressionTappedAnalyticsEvent.h"
#include "Quillmoor/Transaction/TransactionEvent.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Analytics::Engine {
namespace {

using Platform::Services::Analytics::AnalyticsLog;

// One task of a chain and level, as every task event interface reads it.
class TaskEvent final : public Gameplay::Tasks::ITaskStartedAnalyticsEvent,
                        public Gameplay::Tasks::ITaskVisualProgressionTappedAnalyticsEvent,
                        public Gameplay::Tasks::IShipmentDeliveryStartedAnalyticsEvent {
public:
    TaskEvent(std::string name, int32_t level) : name_(std::move(name)), level_(level) {}
    [[nodiscard]] int32_t Level() const override { return level_; }
    [[nodiscard]] const std::string& TaskName() const override { return name_; }
    // None of the expected records bears this text: the name depends on the interface the
    // controller is handed, so one task yields three different names.
    [[nodiscard]] const char* EventName() const override { return "unused"; }
    [[nodiscard]] Platform::Json::JsonValue Parameters() const override { return {}; }

private:
    std::string name_;
    int32_t level_;
};

class EngineAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is set before the reset, so a test starts on its own file. The folder exists by
        // now, because members are built before SetUp runs.
        AnalyticsLog::SetFileForTesting(folder.Path() / "events.jsonl");
        AnalyticsLog::Reset();
    }
    void TearDown() override {
        // gtest calls TearDown before it destroys the fixture, so the log no longer points into
        // the folder when that member goes.
        AnalyticsLog::SetFileForTesting({});
        AnalyticsLog::Reset();
    }
    // The last record's name and its parameters as {"name": value} in order.
    [[nodiscard]] std::pair<std::string, nlohmann::ordered_json> Last() const {
        const auto records = AnalyticsLog::RunRecords("engine");
        // ASSERT cannot be used in a function that returns a value. The test goes on after a
        // failed EXPECT, hence the separate check below, which keeps back() off an empty list.
        EXPECT_FALSE(records.empty());
        if (records.empty()) {
            return {};
        }
        nlohmann::ordered_json values = nlohmann::ordered_json::array();
        for (const auto& parameter : records.back()["parameters"]) {
            // Adds one two-element array, such as ["level",3]. A list of pairs keeps the order and
            // would also show a name sent twice.
            values.push_back({parameter["name"], parameter["value"]});
        }
        return {records.back()["name"], values};
    }

    Platform::Testing::TempFolder folder;
    EngineAnalyticsController controller{std::make_shared<EngineAnalyticsService>()};
};

TEST_F(EngineAnalyticsTest, EachEventHasItsNameAndValuesInItsOrder) {
    using Transaction::TransactionEvent;
    using Transaction::TransactionPaymentDetails;
    using Transaction::TransactionProductDetails;
    // The values text is parsed before comparing, so its spacing does not matter. Details quoted
    // inside it are strings and must match character by character.
    struct Case {
        std::function<void()> raise;
        std::string name;
        std::string values;
    };
    // The mixed case tells the events apart: two of them send tildarenovates, the delivery event
    // sends the name as given.
    const TaskEvent task("TildaRenovates", 3);
    const std::vector<Case> cases{
        {[&] {
             // TaskEvent converts equally well to three interfaces, so the cast has to choose the
             // overload.
             controller.HandleEvent(
                 static_cast<const Gameplay::Tasks::ITaskVisualProgressionTappedAnalyticsEvent&>(task));
         },
         "task_visual_progression_tapped", R"([["task_name","tildarenovates"],["level",3]])"},
        {[&] {
             controller.HandleEvent(static_cast<const Gameplay::Tasks::ITaskStartedAnalyticsEvent&>(task));
         },
         "task_started", R"([["level",3],["task_name","tildarenovates"]])"},
        {[&] {
             controller.HandleEvent(
                 static_cast<const Gameplay::Tasks::IShipmentDeliveryStartedAnalyticsEvent&>(task));
         },
         "timetask_delivery_started", R"([["level",3],["task_name","TildaRenovates"]])"},
        {[&] {
             controller.HandleEvent(Gameplay::PromptTutorial::TutorialStartedAnalyticsEvent("Tutorial1"));
         },
         "tutorial_started", R"([["tutorial_id","Tutorial1"]])"},
        {[&] {
             controller.HandleEvent(Gameplay::PromptTutorial::TutorialCompletedAnalyticsEvent("Tutorial1"));
         },
         "tutorial_completed", R"([["tutorial_id","Tutorial1"]])"},
        {[&] { controller.HandleEvent(Conversation::CutsceneCompletedAnalyticsEvent("Intro")); },
         "cutscene_completed", R"([["cutscene_id","Intro"]])"},
        {[&] {
             // Product details travel as JSON text inside a string, and absent payment details as
             // the string null. The final flag shows up in no expected parameter.
             controller.HandleEvent(TransactionEvent(
                 "earn_hc", "purchase", Tarnwick::Common::Option<std::string>("gems_pack_1"),
                 Tarnwick::Common::Option<TransactionProductDetails>(
                     TransactionProductDetails{Tarnwick::Common::Option<std::string>("HC"), 100}),
                 "HC", 100.0F, Tarnwick::Common::Option<TransactionPaymentDetails>(), true));
         },
         "economy_action",
         R"([["event_name","earn_hc"],["user_action","purchase"],["product","gems_pack_1"],)"
         R"(["product_details","{\"ProductId\":\"HC\",\"Amount\":100}"],["currency_type","HC"],)"
         R"(["currency_amount",100.0],["payment_details","null"]])"},
        {[&] {
             // The absent product comes out as a real JSON null, unlike the absent details beside
             // it, which are the string null. The amount keeps its minus sign.
             controller.HandleEvent(TransactionEvent(
                 "spend_sc", "shop", Tarnwick::Common::Option<std::string>(),
                 Tarnwick::Common::Option<TransactionProductDetails>(), "SC", -25.0F,
                 Tarnwick::Common::Option<TransactionPaymentDetails>(TransactionPaymentDetails{"SC", 25.0}),
                 false));
         },
         "economy_action",
         R"([["event_name","spend_sc"],["user_action","shop"],["product",null],["product_details","null"],)"
         R"(["currency_type","SC"],["currency_amount",-25.0],["payment_details","{\"CurrencyCode\":\"SC\",\"Amount\":25.0}"]])"},
    };
    for (const auto& c : cases) {
        // Records pile up over the loop. An event that wrote nothing would leave the preceding
        // case's record as the newest and fail the comparison.
        c.raise();
        const auto [name, values] = Last();
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(values, nlohmann::ordered_json::parse(c.values)) << c.name;
    }
}

TEST_F(EngineAnalyticsTest, TaskNamesAreLowerCasedTheSameWayWhateverTheDevicesLanguage) {
    // Where the device speaks Turkish, a culture's lower case of "I" is the dotless one.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The C locale belongs to the whole process. Its old name was copied into a string first,
    // because this call may overwrite the text setlocale returned.
    std::setlocale(LC_ALL, "tr_TR.UTF-8");
    controller.HandleEvent(
        static_cast<const Gameplay::Tasks::ITaskStartedAnalyticsEvent&>(TaskEvent("TILDA", 1)));
    // Put back before the checks, so neither they nor later tests run under the changed locale.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(Last().second, nlohmann::ordered_json::parse(R"([["level",1],["task_name","tilda"]])"));
    EXPECT_EQ(ToLowerInvariant("ISLAND_Ä"), "island_Ä") << "letters beyond A-Z are left alone";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Analytics::Engine
