/*
 * Drives the local live-ops SDK through starts, attributes and events, and checks in which frame
 * each answer arrives. The fixture writes a configs file into the content folder, points the
 * analytics log at a file in the data folder and subscribes to the session and configs events,
 * whose handlers append to one list. EventsOverFrames pumps frames and turns that list into one
 * string per frame. Tests that need their own start state build a separate SDK on the same frame
 * loop. Initialize comes before Start, and nothing is delivered until a frame runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Services/Analytics/AnalyticsLog.h"
#include "Platform/Services/LiveOps/LiveOpsSettings.h"
#include "Platform/Services/LiveOps/LocalLiveOpsSdk.h"
#include "Platform/Services/LiveOps/RemoteConfigsModule.h"
#include "Support/EngineFixture.h"

namespace Platform::Services::LiveOps {
namespace {

using Analytics::AnalyticsLog;
using Engine::LogType;

// Twenty-eight lowercase hexadecimal digits, the form that IsWellFormedApiKey accepts.
constexpr const char* kKey = "0123456789abcdef0123456789ab";

class LocalLiveOpsSdkTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The log's file is set through a static call, so the path would outlast this test if
        // TearDown did not set it again.
        AnalyticsLog::SetFileForTesting(DataDir() / "events.jsonl");
        AnalyticsLog::Reset();
        // Written before a test starts the SDK, because a start loads its configs from this file.
        // The second entry holds only a null but is still an object, so it counts towards the 2 in
        // "configs 2".
        WriteConfigs(R"([{"bundleConfig": {"bundleId": "a"}}, {"contentConfig": null}])");
        sessions = sdk.OnSessionInitialized().Subscribe([this] { events.push_back("session"); });
        configs = sdk.RemoteConfigsModule()->OnRemoteConfigsLoaded().Subscribe([this] {
            events.push_back("configs " +
                             std::to_string(sdk.RemoteConfigsModule()->ActiveRemoteConfigs()->size()));
        });
    }
    void TearDown() override {
        AnalyticsLog::SetFileForTesting({});
        AnalyticsLog::Reset();
        EngineFixture::TearDown();
    }
    void WriteConfigs(const std::string& text) {
        const auto path = ContentDir() / std::string(LocalLiveOpsSdk::RemoteConfigsFile);
        // An ofstream does not create missing folders, so the parent has to exist first.
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the caller goes on. Opening it also replaces what an earlier call wrote.
        std::ofstream(path) << text;
    }
    // Each frame's events, "-" for a frame without any.
    std::vector<std::string> EventsOverFrames(int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            // Events recorded before this frame are dropped, so each string holds just what this
            // RunFrame delivered. Two events in one frame would read "session, configs 2".
            events.clear();
            RunFrame();
            std::string frame;
            for (const auto& event : events) {
                frame += (frame.empty() ? "" : ", ") + event;
            }
            seen.push_back(frame.empty() ? "-" : frame);
        }
        return seen;
    }

    // Members are destroyed in reverse order, so both subscriptions go before the list their
    // handlers write to and before the SDK they came from.
    LocalLiveOpsSdk sdk;
    std::vector<std::string> events;
    Subscription sessions;
    Subscription configs;
};

TEST_F(LocalLiveOpsSdkTest, AStartOpensTheSessionOnTheNextFrameAndLoadsTheConfigsOnTheOneAfter) {
    sdk.Initialize(kKey, "user-1");
    sdk.Start();
    EXPECT_TRUE(events.empty()) << "never inside the call";
    EXPECT_EQ(sdk.RemoteConfigsModule()->ActiveRemoteConfigs(), nullptr);
    EXPECT_EQ(EventsOverFrames(3), (std::vector<std::string>{"session", "configs 2", "-"}));
    EXPECT_EQ(sdk.RemoteConfigsModule()->ActiveRemoteConfigs()->front().Json["bundleConfig"]["bundleId"],
              "a");
}

TEST_F(LocalLiveOpsSdkTest, AScriptedStartHoldsBackItsEventsForThatStartOnly) {
    struct Case {
        const char* word;
        std::vector<std::string> frames;
    };
    for (const auto& [word, frames] :
         {Case{"ok", {"session", "configs 2", "-"}}, Case{"session-only", {"session", "-", "-"}},
          Case{"none", {"-", "-", "-"}}}) {
        // A fresh SDK for each word keeps one case's start out of the next. The fixture's own SDK
        // is not started in this test, so it adds no events.
        LocalLiveOpsSdk fresh;
        std::vector<std::string> seen;
        auto session = fresh.OnSessionInitialized().Subscribe([&seen] { seen.push_back("session"); });
        auto loaded = fresh.RemoteConfigsModule()->OnRemoteConfigsLoaded().Subscribe(
            [&seen] { seen.push_back("configs"); });
        const auto outcome = LocalLiveOpsSdk::ParseStartOutcome(word);
        ASSERT_TRUE(outcome) << word;
        fresh.SetNextStartOutcome(*outcome);
        fresh.Initialize(kKey, "user-1");
        fresh.Start();
        RunFrames(4);
        // The lists are reduced to the number of frames that bring something: 2 for "ok", 1 for
        // "session-only" and 0 for "none".
        const std::size_t expected =
            std::count_if(frames.begin(), frames.end(), [](const auto& f) { return f != "-"; });
        EXPECT_EQ(seen.size(), expected) << word;

        // The next start brings both again.
        seen.clear();
        // No outcome is set this time, so the scripted one must have been used up by the first
        // start. Initialize is not needed again.
        fresh.Start();
        RunFrames(4);
        EXPECT_EQ(seen, (std::vector<std::string>{"session", "configs"})) << word;
    }
    EXPECT_FALSE(LocalLiveOpsSdk::ParseStartOutcome("maybe"));
}

TEST_F(LocalLiveOpsSdkTest, AKeyOfAnotherFormNeverGetsASession) {
    // The rows include 27 digits, upper-case letters, a "g" among the digits, and 29 digits.
    for (const char* key : {"0123456789abcdef0123456789a", "0123456789ABCDEF0123456789AB",
                            "0123456789abcdef0123456789ag", "", "0123456789abcdef0123456789abc"}) {
        EXPECT_FALSE(LiveOpsSettings::IsWellFormedApiKey(key)) << key;
        LocalLiveOpsSdk fresh;
        int sessionsSeen = 0;
        auto session = fresh.OnSessionInitialized().Subscribe([&sessionsSeen] { ++sessionsSeen; });
        fresh.Initialize(key, "user-1");
        fresh.Start();
        // A valid key has its session after one frame, so five frames show that none is coming
        // rather than that the wait was short.
        RunFrames(5);
        EXPECT_EQ(sessionsSeen, 0) << key;
        EXPECT_FALSE(fresh.DumpState()["apiKeyValid"].get<bool>());
    }
    EXPECT_TRUE(LiveOpsSettings::IsWellFormedApiKey(kKey));
}

TEST_F(LocalLiveOpsSdkTest, AttributesAndEventsAreRecordedWithTheirDataTypesAndCallbacksComeAFrameLater) {
    sdk.Initialize(kKey, "user-7");
    std::vector<bool> outcomes;
    // The shift gives 1099511627776, which needs more than 32 bits. It is declared as STRING yet
    // recorded as a number, so the record's type is the declared one while the value keeps its own
    // form.
    sdk.SetAttributes({{"level", int32_t{4}, AttributableDataType::INTEGER},
                       {"town_name", std::monostate{}, AttributableDataType::STRING},
                       {"big", int64_t{1} << 40, AttributableDataType::STRING}},
                      [&outcomes](bool ok) { outcomes.push_back(ok); });
    sdk.AssignEvent({"ad_onpaid",
                     {{"value", std::string("1500"), AttributableDataType::STRING},
                      {"rate", 0.5F, AttributableDataType::FLOAT}}},
                    {});
    EXPECT_TRUE(outcomes.empty());
    RunFrames(2);
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));

    const auto records = AnalyticsLog::RunRecords("liveops");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0]["call"], "SetAttributes");
    EXPECT_EQ(records[0]["parameters"], nlohmann::ordered_json::parse(R"([
        {"name": "level", "type": "INTEGER", "value": 4},
        {"name": "town_name", "type": "STRING", "value": null},
        {"name": "big", "type": "STRING", "value": 1099511627776}])"));
    EXPECT_EQ(records[1]["call"], "AssignEvent");
    EXPECT_EQ(records[1]["name"], "ad_onpaid");
    EXPECT_EQ(records[1]["parameters"][0],
              nlohmann::ordered_json::parse(R"({"name": "value", "type": "STRING", "value": "1500"})"));
    EXPECT_EQ(records[1]["parameters"][1]["type"], "FLOAT");

    // The dump keeps each attribute's latest value, in the order first set, and never the key.
    sdk.SetAttributes({{"level", int32_t{5}, AttributableDataType::INTEGER}}, {});
    const auto dump = sdk.DumpState();
    EXPECT_EQ(dump["userId"], "user-7");
    // Setting "level" again turns 4 into 5 at the same index, and the count stays at 3.
    EXPECT_EQ(dump["attributes"][0]["value"], 5);
    EXPECT_EQ(dump["attributes"].size(), 3U);
    EXPECT_EQ(dump["activeRemoteConfigs"], nullptr);
    EXPECT_EQ(dump.dump().find(kKey), std::string::npos);
}

TEST_F(LocalLiveOpsSdkTest, TheConfigsFileKeepsItsObjectsInOrderAndDropsTheRest) {
    WriteConfigs(R"([{"bundleConfig": {"bundleId": "b"}}, 7, "text", {"x": 1}])");
    const auto read = LocalLiveOpsSdk::ReadRemoteConfigs();
    // The number and the text are skipped with one warning each, so {"x": 1} moves from index 3 to
    // index 1.
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[1].Json["x"], 1);
    EXPECT_EQ(Logs().Count(LogType::Warning, "is not an object"), 2);

    for (const char* text : {"{\"bundleConfig\": {}}", "[{", ""}) {
        // Cleared for each text, so that the count of one error belongs to this text alone.
        Logs().Clear();
        WriteConfigs(text);
        EXPECT_TRUE(LocalLiveOpsSdk::ReadRemoteConfigs().empty()) << text;
        EXPECT_EQ(Logs().Count(LogType::Error), 1) << text;
    }
    Logs().Clear();
    // A missing file is a normal state: it gives an empty list and logs nothing, unlike a file
    // that cannot be used.
    std::filesystem::remove(ContentDir() / std::string(LocalLiveOpsSdk::RemoteConfigsFile));
    EXPECT_TRUE(LocalLiveOpsSdk::ReadRemoteConfigs().empty());
    EXPECT_EQ(Logs().Entries().size(), 0U);
}

}  // namespace
}  // namespace Platform::Services::LiveOps
