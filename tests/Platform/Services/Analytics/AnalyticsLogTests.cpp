/*
 * Writes analytics records and reads them back by two routes: the lines of the log file and the
 * records kept for the current run. Tests of format and file size read the file, while tests of
 * filtering and of a failing disk use RunRecords. A direct Write names its service, and
 * EngineAnalytics records under "engine". The log is static state, so the fixture resets it around
 * each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Services/Analytics/AnalyticsLog.h"
#include "Platform/Services/Analytics/AnalyticsLogCommands.h"
#include "Platform/Services/Analytics/EngineAnalytics.h"
#include "Support/EngineFixture.h"

namespace Platform::Services::Analytics {
namespace {

class AnalyticsLogTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AnalyticsLog::Reset();
    }
    void TearDown() override {
        // Clears the path that the failing-write test sets, so that it does not carry over into
        // the next test.
        AnalyticsLog::SetFileForTesting({});
        AnalyticsLog::Reset();
        EngineFixture::TearDown();
    }
    [[nodiscard]] std::filesystem::path LogFile() const { return DataDir() / AnalyticsLog::File; }
    // Expects one JSON document per line. A line that does not parse throws and fails the test,
    // and a missing file gives an empty list.
    [[nodiscard]] std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(LogFile());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }
};

TEST_F(AnalyticsLogTest, EachCallIsOneLineWithItsParametersTypedInTheOrderGiven) {
    // The explicit C++ types matter, because the recorded "type" follows them: int64_t gives int,
    // std::string gives text and monostate gives null.
    AnalyticsLog::Write("firebase", "LogEvent", "shop_open",
                        {{"count", int64_t{3}},
                         {"ratio", 0.5},
                         {"where", std::string("map")},
                         {"new", true},
                         {"cleared", std::monostate{}}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1U);
    const auto& record = lines[0];
    EXPECT_EQ(record["service"], "firebase");
    EXPECT_EQ(record["call"], "LogEvent");
    EXPECT_EQ(record["name"], "shop_open");
    // Only the ending is checked, since the time itself differs from run to run.
    EXPECT_TRUE(record["time"].get<std::string>().ends_with("Z")) << record["time"];
    const auto expected = nlohmann::json::parse(R"([
        {"name": "count", "type": "int", "value": 3}, {"name": "ratio", "type": "float", "value": 0.5},
        {"name": "where", "type": "text", "value": "map"}, {"name": "new", "type": "bool", "value": true},
        {"name": "cleared", "type": "null", "value": null}])");
    // JSON arrays compare by position, so this checks the order of the parameters as well as their
    // values.
    EXPECT_EQ(record["parameters"], expected);
}

TEST_F(AnalyticsLogTest, EngineEventsKeepTheirValuesInOrder) {
    // The result is dropped on purpose, as the check is made on the log. The narrower float and
    // int32_t values are recorded as float and int, just like the double and int64_t of a direct
    // Write.
    static_cast<void>(EngineAnalytics::CustomEvent("economy_action", {{"event_name", std::string("spend")},
                                                                      {"currency_amount", 2.5F},
                                                                      {"level", int32_t{4}},
                                                                      {"product", std::monostate{}}}));
    const auto records = AnalyticsLog::RunRecords("engine");
    ASSERT_EQ(records.size(), 1U);
    std::vector<std::string> order;
    for (const auto& parameter : records[0]["parameters"]) {
        order.push_back(parameter["name"].get<std::string>() + ":" + parameter["type"].get<std::string>());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"event_name:text", "currency_amount:float", "level:int",
                                               "product:null"}));
}

TEST_F(AnalyticsLogTest, TheDumpShowsThisRunsRecordsOfOneServiceOrOfAll) {
    AnalyticsLog::Write("engine", "CustomEvent", "a");
    // A record of another service between the two engine ones shows that filtering leaves it out
    // and keeps the order of the rest.
    AnalyticsLog::Write("attribution", "StartSdk", "");
    AnalyticsLog::Write("engine", "CustomEvent", "b");
    std::vector<std::string> engine;
    for (const auto& record : AnalyticsLog::RunRecords("engine")) {
        engine.push_back(record["name"]);
    }
    EXPECT_EQ(engine, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(AnalyticsLog::RunRecords("all").size(), 3U);
    // A service without records gives an empty list.
    EXPECT_TRUE(AnalyticsLog::RunRecords("liveops").empty());

    Automation::CommandRegistry registry;
    // The command stays registered until this subscription is disposed, after which Find returns
    // null.
    Subscription command = AnalyticsLogCommands::Register(registry);
    ASSERT_NE(registry.Find("dump-analytics"), nullptr);
    EXPECT_EQ(registry.Find("dump-analytics")->usage, "dump-analytics SERVICE [FILE]");
    command.Dispose();
    EXPECT_EQ(registry.Find("dump-analytics"), nullptr);
}

TEST_F(AnalyticsLogTest, PastTheLimitTheFileStartsAnewAndKeepsThePreviousOne) {
    // Four records of 1 MiB plus their JSON wrapping come to a little over 4 MiB and stay within
    // the limit. A fifth takes the total above 5 * 1,048,576 = 5,242,880 bytes.
    const std::string filler(1024 * 1024, 'x');
    for (int i = 0; i < 4; ++i) {
        AnalyticsLog::Write("engine", "CustomEvent", "big", {{"filler", filler}});
    }
    EXPECT_EQ(Lines().size(), 4U);
    EXPECT_FALSE(std::filesystem::exists(DataDir() / AnalyticsLog::PreviousFile));
    // This one would take the file past 5 MB.
    AnalyticsLog::Write("engine", "CustomEvent", "next", {{"filler", filler}});
    const auto lines = Lines();
    // The record that would cross the limit goes whole into the new file, so the old file is set
    // aside before the write and not after it.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0]["name"], "next");
    EXPECT_TRUE(std::filesystem::exists(DataDir() / AnalyticsLog::PreviousFile));
    EXPECT_LE(std::filesystem::file_size(LogFile()), AnalyticsLog::MaxFileBytes);
}

TEST_F(AnalyticsLogTest, AFailingWriteIsLoggedOnceAndTheRecordsStillCount) {
    // A folder where the file should be cannot be appended to.
    const auto blocked = DataDir() / "blocked";
    std::filesystem::create_directories(blocked / "events.jsonl");
    AnalyticsLog::SetFileForTesting(blocked / "events.jsonl");
    AnalyticsLog::Write("engine", "CustomEvent", "a");
    AnalyticsLog::Write("engine", "CustomEvent", "b");
    // Two writes fail but one warning is expected, so a lasting disk problem does not add a
    // message for each record.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "Analytics records are not kept on disk"), 1);
    // The run's records do not depend on the file, so both are still there.
    EXPECT_EQ(AnalyticsLog::RunRecords("engine").size(), 2U);
}

}  // namespace
}  // namespace Platform::Services::Analytics
