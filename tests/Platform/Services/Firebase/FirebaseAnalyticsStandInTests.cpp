#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Services/Analytics/AnalyticsLog.h"
#include "Platform/Services/Firebase/FirebaseAnalytics.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Support/EngineFixture.h"

namespace Platform::Services::Firebase {
namespace {

using Analytics::AnalyticsLog;

class FirebaseAnalyticsStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        FirebaseStandIn::Reset();
        // The file is redirected before the log is reset, so the reset already applies to the
        // temporary file.
        AnalyticsLog::SetFileForTesting(folder.Path() / "events.jsonl");
        AnalyticsLog::Reset();
    }
    void TearDown() override {
        // Drops the redirection while the folder still exists, since the folder member is
        // destroyed only after TearDown.
        AnalyticsLog::SetFileForTesting({});
        AnalyticsLog::Reset();
        FirebaseStandIn::Reset();
    }

    Testing::TempFolder folder;
};

TEST_F(FirebaseAnalyticsStandInTest, EveryAnalyticsCallIsRecordedAndLoggedWithItsValuesTyped) {
    FirebaseAnalytics::SetUserId("user-5");
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    // The C++ type of each value picks the logged type: int64_t gives "int", a double gives
    // "float" and monostate gives "null". The zero is kept as a value and not treated as missing.
    FirebaseAnalytics::LogEvent("economy_action", {{"event_name", "earn_hc"},
                                                   {"quantity", int64_t{0}},
                                                   {"currency_amount", 5.5},
                                                   {"product_id", std::monostate{}}});
    FirebaseAnalytics::SetUserProperty("player_level", std::string("3"));
    FirebaseAnalytics::SetUserProperty("group_id", std::nullopt);

    EXPECT_EQ(FirebaseStandIn::Calls(),
              (std::vector<FirebaseCall>{
                  FirebaseCall::AnalyticsSetUserId, FirebaseCall::AnalyticsSetAnalyticsCollectionEnabled,
                  FirebaseCall::AnalyticsLogEvent, FirebaseCall::AnalyticsSetUserProperty,
                  FirebaseCall::AnalyticsSetUserProperty}));
    const auto records = AnalyticsLog::RunRecords("firebase");
    ASSERT_EQ(records.size(), 5U);
    EXPECT_EQ(records[0]["parameters"][0]["value"], "user-5");
    EXPECT_EQ(records[2]["name"], "economy_action");
    // ordered_json compares keys in order, so name, type and value must also be written in this
    // sequence.
    EXPECT_EQ(records[2]["parameters"], nlohmann::ordered_json::parse(R"([
        {"name": "event_name", "type": "text", "value": "earn_hc"},
        {"name": "quantity", "type": "int", "value": 0},
        {"name": "currency_amount", "type": "float", "value": 5.5},
        {"name": "product_id", "type": "null", "value": null}])"));
    EXPECT_EQ(records[3]["name"], "player_level");
    EXPECT_EQ(records[3]["parameters"][0]["value"], "3");
    // Clearing a property with nullopt is logged as a null value and not skipped.
    EXPECT_EQ(records[4]["parameters"][0]["type"], "null");
}

TEST_F(FirebaseAnalyticsStandInTest, AFailureSetForAnAnalyticsCallIsOnlyRecorded) {
    // The failure changes nothing for the caller: the event is still counted once and logged once.
    FirebaseStandIn::SetFailure(FirebaseCall::AnalyticsLogEvent);
    FirebaseAnalytics::LogEvent("login", {{"method", "Device"}});
    EXPECT_EQ(FirebaseStandIn::CountOf(FirebaseCall::AnalyticsLogEvent), 1);
    EXPECT_EQ(AnalyticsLog::RunRecords("firebase").size(), 1U);
}

}  // namespace
}  // namespace Platform::Services::Firebase
