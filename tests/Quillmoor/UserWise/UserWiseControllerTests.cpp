/*
 * Runs the live-ops wrapper against a local SDK, with an in-memory save and content files written
 * by the tests. One group covers the start, which waits for a session event and a remote-config
 * event and ends early on a timeout or a cancelled token. Another reads back the analytics records
 * to check which attributes and events are sent, in what order and with what data type. The rest
 * covers reading remote configs and keeping the key out of the records. Tests that start the
 * controller call Initialize first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Engine/Time.h"
#include "Platform/Services/Analytics/AnalyticsLog.h"
#include "Platform/Services/LiveOps/LiveOpsSettings.h"
#include "Platform/Services/LiveOps/LocalLiveOpsSdk.h"
#include "Platform/Services/LiveOps/RemoteConfigsModule.h"
#include "Quillmoor/Backpack/BackpackSave.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerResourcesSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/TutorialSave.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSave.h"
#include "Quillmoor/Shop/ShopContentProviderController.h"
#include "Quillmoor/UserWise/UserWiseController.h"
#include "Support/EngineFixture.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::UserWise {
namespace {

namespace LiveOps = Platform::Services::LiveOps;
using LiveOps::AttributableDataType;
using LiveOps::AttributeValue;
using Platform::Engine::LogType;
using Platform::Services::Analytics::AnalyticsLog;

// Has to match the logged text letter for letter. The same line is logged for a timeout and for a
// cancelled token.
constexpr const char* kTimeoutLine = "UserWise initialization timeouted after 5000ms";
// SetUp writes it to the settings file and a later test searches the records for it, so it must be
// text that would not turn up there by chance.
constexpr const char* kApiKey = "5e4608be00bcf831f17527c7ba79";

// The wrapper over the local SDK, the development key among the content and a save in memory.
class UserWiseControllerTest : public Platform::Testing::EngineFixture {
protected:
    // The base setup comes first, as the data and content directories are used right after it. The
    // analytics log is pointed at this test's own file before it is reset, and the settings file
    // exists before the controller does.
    void SetUp() override {
        EngineFixture::SetUp();
        AnalyticsLog::SetFileForTesting(DataDir() / "events.jsonl");
        AnalyticsLog::Reset();
        WriteContent(LiveOps::LiveOpsSettings::SettingsFile,
                     std::string(R"({"ApiKey": ")") + kApiKey + "\"}");
        controller = std::make_shared<UserWiseController>(saves, sdk);
    }
    void TearDown() override {
        // The time scale is global, so the test that halves it would otherwise slow down the ones
        // after it.
        Platform::Engine::Time::SetTimeScale(1.0F);
        controller.reset();
        AnalyticsLog::SetFileForTesting({});
        AnalyticsLog::Reset();
        EngineFixture::TearDown();
    }
    void WriteContent(std::string_view relative, const std::string& text) {
        const auto path = ContentDir() / std::string(relative);
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the text is in the file
        // when the helper returns.
        std::ofstream(path) << text;
    }
    void Initialize() { controller->Initialize(nullptr, {}); }
    // Frames until `task` ends; the frame time it took.
    double RunUntilDone(const Platform::Async::Task<>& task, int maxFrames = 2000) {
        // Counts the frames' own time, not scaled game time; a task that is already done gives 0.
        // The cap turns a task that never ends into a failed expectation instead of a hang.
        int frames = 0;
        while (!task.IsCompleted() && frames < maxFrames) {
            RunFrame();
            ++frames;
        }
        EXPECT_TRUE(task.IsCompleted());
        return frames * kFrameMs;
    }
    // Adds the subscribers of both events the start waits for; 0 afterwards means nothing stayed
    // attached to the SDK.
    [[nodiscard]] int HandlersLeft() {
        return static_cast<int>(sdk->OnSessionInitialized().Count() +
                                sdk->RemoteConfigsModule()->OnRemoteConfigsLoaded().Count());
    }

    // Must be declared before the save controller, whose initialiser uses it. Both share one
    // object, so sub-saves that a test sets here are seen by the wrapper created in SetUp.
    std::shared_ptr<GameSave::PlayerSave> save = std::make_shared<GameSave::PlayerSave>();
    std::shared_ptr<Testing::MemorySaveController> saves =
        std::make_shared<Testing::MemorySaveController>(save);
    std::shared_ptr<LiveOps::LocalLiveOpsSdk> sdk = std::make_shared<LiveOps::LocalLiveOpsSdk>();
    std::shared_ptr<UserWiseController> controller;
};

TEST_F(UserWiseControllerTest, BothEventsBeforeTheStartLetItReturnAtOnceWithoutTheTimeoutLine) {
    Initialize();
    sdk->OnSessionInitialized().Invoke();
    sdk->RemoteConfigsModule()->Load({});
    // The SDK will raise neither event during the start, so only the two raised above can let it
    // finish.
    sdk->SetNextStartOutcome(LiveOps::LocalLiveOpsSdk::StartOutcome::None);

    const auto start = controller->Start({});
    EXPECT_TRUE(start.IsCompleted());
    // 400 frames cover the 5000 ms if a frame lasts at least 12.5 ms, long enough for a timeout
    // left running to log its line.
    RunFrames(400);
    EXPECT_EQ(Logs().Count(LogType::Exception, kTimeoutLine), 0);
    EXPECT_EQ(HandlersLeft(), 0);
}

TEST_F(UserWiseControllerTest, TheLocalServiceStartsWithinAFewFramesUnderTheGameServerUser) {
    Initialize();
    const auto start = controller->Start({});
    EXPECT_LE(RunUntilDone(start), 3 * kFrameMs);
    EXPECT_EQ(Logs().Count(LogType::Error) + Logs().Count(LogType::Exception), 0);
    EXPECT_TRUE(sdk->DumpState()["apiKeyValid"].get<bool>());
}

TEST_F(UserWiseControllerTest, OnlyTheSessionEventEndsTheStartAfterFiveSecondsOfScaledFrameTime) {
    // At half speed the five seconds of game time take ten of the frames' own.
    Platform::Engine::Time::SetTimeScale(0.5F);
    // The session event arrives but the configs do not, so the start has to sit out the whole
    // timeout.
    sdk->SetNextStartOutcome(LiveOps::LocalLiveOpsSdk::StartOutcome::SessionOnly);
    Initialize();
    const auto start = controller->Start({});
    const double took = RunUntilDone(start);
    // 5000 ms of game time at scale 0.5 are 10000 ms of frame time, with up to four frames of
    // slack. The start then ends without a fault: a timeout is logged, not thrown to the caller.
    EXPECT_GE(took, 10000);
    EXPECT_LT(took, 10000 + 4 * kFrameMs);
    EXPECT_FALSE(start.IsFaulted());
    EXPECT_EQ(Logs().Count(LogType::Exception, kTimeoutLine), 1);
    EXPECT_EQ(HandlersLeft(), 0);

    // The configs arriving late change nothing.
    sdk->RemoteConfigsModule()->Load({});
    RunFrames(5);
    EXPECT_EQ(Logs().Count(LogType::Exception, kTimeoutLine), 1);
}

TEST_F(UserWiseControllerTest, ACanceledTokenLogsTheTimeoutLineThenEndsTheStartCanceled) {
    sdk->SetNextStartOutcome(LiveOps::LocalLiveOpsSdk::StartOutcome::None);
    Initialize();
    Platform::Async::CancellationTokenSource source;
    const auto start = controller->Start(source.Token());
    // Ten frames stay far below the timeout, so the line counted later comes from the cancel.
    RunFrames(10);
    EXPECT_FALSE(start.IsCompleted());
    source.Cancel();
    RunUntilDone(start);
    EXPECT_TRUE(start.IsCanceled());
    EXPECT_EQ(Logs().Count(LogType::Exception, kTimeoutLine), 1);
    EXPECT_EQ(HandlersLeft(), 0);
}

// A sub-save that is absent adds no attributes, while one that is present with an unset field
// sends it as null: the profile has no town name and gives "town_name STRING null". No tutorial
// save is set at first, so no tutorial attribute appears.
TEST_F(UserWiseControllerTest, AttributesFromTheSaveGoInOneListInTableOrderWithoutAbsentSubSaves) {
    auto general = std::make_shared<GameSave::GeneralSave>();
    general->SetLevel(4);
    general->SetGems(30);
    general->SetCoins(120);
    general->SetEnergy(50);
    general->SetMaxEnergy(100);
    general->SetExperience(7);
    save->SetGeneralSave(general);
    auto backpack = std::make_shared<Backpack::BackpackSave>();
    backpack->SetBackpackSize(3);
    save->SetBackpackSave(backpack);
    auto board = std::make_shared<GameSave::BoardSave>();
    board->SetAreasOpened(2);
    save->SetBoardSave(board);
    auto profile = std::make_shared<GameSave::PlayerProfileSave>();
    profile->SetTownNameChangeCount(1);
    save->SetPlayerProfileSave(profile);
    auto metadata = std::make_shared<GameSave::PlayerMetadataSave>();
    metadata->SetSessionCount(6);
    metadata->SetApplicationSemanticVersion("1.4.0");
    metadata->SetLastSaved(Platform::DateTime(2026, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc));
    save->SetPlayerMetadataSave(metadata);
    auto resources = std::make_shared<GameSave::PlayerResourcesSave>();
    // Only names starting with CUR_ become materials, so EventStar is left out. The marker is
    // removed wherever it occurs and the rest is lowercased: CUR_Big_CUR_Saw becomes
    // creator_material_big_saw.
    resources->Resources().SetResources("CUR_Wood", 5);
    resources->Resources().SetResources("EventStar", 9);
    resources->Resources().SetResources("CUR_Big_CUR_Saw", 2);
    save->SetPlayerResourcesSave(resources);

    controller->SetPlayerAttributesFromSave();

    const auto records = AnalyticsLog::RunRecords("liveops");
    ASSERT_EQ(records.size(), 1U);
    std::vector<std::string> sent;
    // Flattens each attribute to name, type and JSON value, so one comparison covers order and
    // content. Dumping keeps the quotes that tell a text from a number.
    for (const auto& attribute : records[0]["parameters"]) {
        sent.push_back(attribute["name"].get<std::string>() + " " + attribute["type"].get<std::string>() +
                       " " + attribute["value"].dump());
    }
    EXPECT_EQ(sent,
              (std::vector<std::string>{
                  "level INTEGER 4", "gems INTEGER 30", "coins INTEGER 120", "energy INTEGER 50",
                  "max_energy INTEGER 100", "experience INTEGER 7", "backpack_size INTEGER 3",
                  "board_areas_opened INTEGER 2", "town_name STRING null", "town_name_change_count INTEGER 1",
                  "session_count INTEGER 6", "application_semantic_version STRING \"1.4.0\"",
                  "last_saved DATETIME \"2026-03-01T12:00:00Z\"", "creator_material_wood INTEGER 5",
                  "creator_material_big_saw INTEGER 2"}));

    // With a tutorial sub-save both of its attributes come after the backpack's.
    auto tutorial = std::make_shared<GameSave::TutorialSave>();
    tutorial->SetIsCompleted(true);
    tutorial->SetTutorialStep(12);
    save->SetTutorialSave(tutorial);
    controller->SetPlayerAttributesFromSave();
    // The record of the first call is still in the log, so the newest is taken from the back.
    const auto again = AnalyticsLog::RunRecords("liveops").back()["parameters"];
    // Six general attributes fill places 0 to 5 and backpack_size is 6, so the tutorial pair lands
    // on 7 and 8 and pushes the board behind it.
    EXPECT_EQ(again[7], nlohmann::ordered_json::parse(
                            R"({"name": "tutorial_completed", "type": "BOOLEAN", "value": true})"));
    EXPECT_EQ(again[8]["name"], "tutorial_step");
}

// Nothing to send is still sent: one record is written, with an empty list.
TEST_F(UserWiseControllerTest, AnEmptySaveSendsAnEmptyList) {
    controller->SetPlayerAttributesFromSave();
    const auto records = AnalyticsLog::RunRecords("liveops");
    ASSERT_EQ(records.size(), 1U);
    EXPECT_TRUE(records[0]["parameters"].empty());
}

TEST_F(UserWiseControllerTest, EachValueTypeHasItsDataTypeAndOtherTypesGoAsTextWithAWarning) {
    // A null warning means that the value must be accepted silently.
    struct Case {
        AttributeValue value;
        AttributableDataType type;
        const char* warning;
    };
    // A 32-bit integer and a float have types of their own; a 64-bit integer and a double do not
    // and fall back to STRING with a warning. An empty value is also STRING, but without one. The
    // large case is 1 shifted by 40, which is the 1099511627776 in its message.
    const std::vector<Case> cases{
        {std::string("text"), AttributableDataType::STRING, nullptr},
        {std::monostate{}, AttributableDataType::STRING, nullptr},
        {int32_t{7}, AttributableDataType::INTEGER, nullptr},
        {Platform::DateTime(2026, 1, 2, 3, 4, 5, 0, Platform::DateTimeKind::Utc),
         AttributableDataType::DATETIME, nullptr},
        {true, AttributableDataType::BOOLEAN, nullptr},
        {1.5F, AttributableDataType::FLOAT, nullptr},
        {int64_t{1} << 40, AttributableDataType::STRING,
         "Invalid data type Int64 for value 1099511627776 in UserWise SDK, using "
         "AttributableDataType.STRING"},
        {2.25, AttributableDataType::STRING,
         "Invalid data type Double for value 2.25 in UserWise SDK, using AttributableDataType.STRING"},
    };
    for (const auto& [value, type, warning] : cases) {
        // Cleared for each case, or the warnings of earlier cases would be counted again.
        Logs().Clear();
        EXPECT_EQ(controller->GetUserWiseDataType(value), type) << LiveOps::AttributeValueText(value);
        EXPECT_EQ(Logs().Count(LogType::Warning), warning ? 1 : 0) << LiveOps::AttributeValueText(value);
        if (warning) {
            EXPECT_EQ(Logs().Count(LogType::Warning, warning), 1);
        }
    }
}

TEST_F(UserWiseControllerTest, AnEventKeepsItsEntriesInOrderEachWithItsValueUnchangedAndItsDataType) {
    controller->SendEvent("ad_onpaid",
                          {{"value", std::string("1500")}, {"level", int32_t{3}}, {"big", int64_t{9}}}, {});
    controller->SetAttribute("vip", true, {});
    const auto records = AnalyticsLog::RunRecords("liveops");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0]["call"], "AssignEvent");
    EXPECT_EQ(records[0]["name"], "ad_onpaid");
    // The fallback changes just the declared type: the 64-bit 9 is labelled STRING yet stays a
    // JSON number, while the text 1500 keeps its quotes.
    EXPECT_EQ(records[0]["parameters"], nlohmann::ordered_json::parse(R"([
        {"name": "value", "type": "STRING", "value": "1500"},
        {"name": "level", "type": "INTEGER", "value": 3},
        {"name": "big", "type": "STRING", "value": 9}])"));
    EXPECT_EQ(records[1]["parameters"],
              nlohmann::ordered_json::parse(R"([{"name": "vip", "type": "BOOLEAN", "value": true}])"));
}

TEST_F(UserWiseControllerTest, RemoteConfigsThatDoNotReadAreSkippedAndTheShopGetsASharedBundleOnce) {
    // The three entries differ on purpose: the first has both parts, the second has text where an
    // object belongs, and the third has only a bundle.
    WriteContent(LiveOps::LocalLiveOpsSdk::RemoteConfigsFile, R"([
        {"contentConfig": {"id": "spring", "content": []}, "bundleConfig": {"bundleId": "db_gold"}},
        {"contentConfig": "not a configuration"},
        {"bundleConfig": {"bundleId": "db_gold"}}])");
    EXPECT_TRUE(controller->GetRemoteConfigs().empty()) << "nothing before the service loaded them";

    Initialize();
    RunUntilDone(controller->Start({}));
    // Drops what the start logged, so the count below covers this one read.
    Logs().Clear();
    const auto configs = controller->GetRemoteConfigs();
    // The second entry is skipped with one logged exception and does not stop the read, so index 1
    // is the third entry, whose missing content config is an empty optional and not an error.
    ASSERT_EQ(configs.size(), 2U);
    EXPECT_EQ(
        Logs().Count(LogType::Exception,
                     "Unable to deserialize UserWise remote config JSON as UserWiseRemoteConfiguration:\n"),
        1);
    EXPECT_TRUE(configs[0].ContentConfig().HasValue());
    EXPECT_FALSE(configs[1].ContentConfig().HasValue());
    // Both remaining entries name the same bundle, and the shop lists it once.
    EXPECT_EQ(Shop::ShopContentProviderController(controller).GetBundleIdentifiers(),
              (std::vector<std::string>{"db_gold"}));
}

TEST_F(UserWiseControllerTest, TheApiKeyIsPassedToTheServiceButNeverRecorded) {
    // The key can be read before Initialize. The searches come after a start and a sent attribute
    // list, so the records and the SDK's state have content that could have held it.
    EXPECT_EQ(controller->GetApiKey(), kApiKey);
    Initialize();
    RunUntilDone(controller->Start({}));
    controller->SetPlayerAttributesFromSave();
    EXPECT_EQ(AnalyticsLog::RunRecords("all").dump().find(kApiKey), std::string::npos);
    EXPECT_EQ(sdk->DumpState().dump().find(kApiKey), std::string::npos);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UserWise
