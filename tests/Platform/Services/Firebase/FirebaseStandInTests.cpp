#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Worker.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/Firebase/AppOptions.h"
#include "Platform/Services/Firebase/Crashlytics.h"
#include "Platform/Services/Firebase/FirebaseAnalytics.h"
#include "Platform/Services/Firebase/FirebaseApp.h"
#include "Platform/Services/Firebase/FirebaseException.h"
#include "Platform/Services/Firebase/FirebaseInstallations.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Services::Firebase;
using Platform::Json::JsonValue;

class FirebaseStandInTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FirebaseStandIn::Reset();
    }
    void TearDown() override {
        FirebaseStandIn::Reset();
        EngineFixture::TearDown();
    }

    // Completes a task whose work may be on a worker thread. While jobs are pending it waits up to
    // 20 ms for one to post back, then runs a frame to deliver it. With 200 rounds the waiting is
    // bounded at about 4 seconds (200 x 20 ms), after which the assertion fails.
    template <class T>
    void AwaitCompletion(const Platform::Async::Task<T>& task) {
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame) {
            // Without this wait the 200 frames could be used up before a worker had finished its
            // job; with no job pending there is nothing to wait for.
            if (Platform::Async::PendingWorkerJobs() > 0) {
                Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
            }
            RunFrame();
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    // Parses the log as one JSON document per line, oldest first. When the file does not exist the
    // first getline fails and the result is empty, which lets tests check that nothing was
    // written.
    std::vector<JsonValue> CrashlyticsLines() const {
        std::vector<JsonValue> lines;
        std::ifstream in(DataDir() / Crashlytics::kLogFileName);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(JsonValue::parse(line));
        }
        return lines;
    }

    void WriteContent(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and the code under test can read it at once.
        std::ofstream(ContentDir() / name) << text;
    }

    // Asks a completed task for its result to make it throw. A success gives nullopt, and an
    // exception of another type passes through and fails the test.
    template <class T>
    static std::optional<FirebaseException> FailureOf(const Platform::Async::Task<T>& task) {
        try {
            (void)task.Result();
        } catch (const FirebaseException& error) {
            return error;
        }
        return std::nullopt;
    }
};

TEST(AppOptionsTest, ReadsTheServicesConfigurationFormat) {
    // Each value is distinct, so a field read from the wrong place shows up. Note that
    // project_number becomes MessageSenderId.
    const char* full = R"({
      "project_info": {"project_number": "123456", "project_id": "merge-town", "storage_bucket": "merge-town.appspot.com",
                       "firebase_url": "https://merge-town.example"},
      "client": [{"client_info": {"mobilesdk_app_id": "1:123456:android:abc"},
                  "api_key": [{"current_key": "key-from-the-console"}]}]
    })";
    const std::optional<AppOptions> options = AppOptions::LoadFromJsonConfig(full);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->ProjectId, "merge-town");
    EXPECT_EQ(options->MessageSenderId, "123456");
    EXPECT_EQ(options->StorageBucket, "merge-town.appspot.com");
    EXPECT_EQ(options->DatabaseUrl, "https://merge-town.example");
    EXPECT_EQ(options->AppId, "1:123456:android:abc");
    EXPECT_EQ(options->ApiKey, "key-from-the-console");

    // In order: no text, cut-off JSON, an array at the top, no project_info, and a project_info
    // that is not an object. Each must give no options rather than an exception.
    for (const char* bad : {"", "{", "[]", R"({"client": []})", R"({"project_info": "x"})"}) {
        EXPECT_FALSE(AppOptions::LoadFromJsonConfig(bad)) << bad;
    }
}

TEST(AppOptionsTest, TheShippedConfigurationIsAPlaceholderWithoutKeys) {
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    // Stops here when the variable is unset, because building a path from a null pointer is
    // undefined.
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::filesystem::path(source) / "content" / "google-services.json");
    std::stringstream text;
    text << in.rdbuf();

    const std::optional<AppOptions> options = AppOptions::LoadFromJsonConfig(text.str());

    ASSERT_TRUE(options);
    EXPECT_FALSE(options->ProjectId.empty());
    EXPECT_TRUE(options->ApiKey.empty());
    // Searches the raw text, so a key entry is found even in a place that the parser does not
    // read.
    EXPECT_EQ(text.str().find("current_key"), std::string::npos);
}

TEST_F(FirebaseStandInTest, TheDependencyCheckReportsWhatTheTestSets) {
    const auto available = FirebaseApp::CheckAndFixDependenciesAsync();
    // The answer is never ready on return, so callers have to handle the wait even when everything
    // is available.
    EXPECT_FALSE(available.IsCompleted());
    AwaitCompletion(available);
    EXPECT_EQ(available.Result(), DependencyStatus::Available);
    EXPECT_EQ(ToString(available.Result()), "Available");

    // Changes what the next check reports; the task that completed above keeps its own result.
    FirebaseStandIn::SetDependencyStatus(DependencyStatus::UnavailableUpdaterequired);
    const auto unavailable = FirebaseApp::CheckAndFixDependenciesAsync();
    AwaitCompletion(unavailable);
    EXPECT_EQ(ToString(unavailable.Result()), "UnavailableUpdaterequired");
}

// Five calls must give exactly five lines in call order, each a complete JSON object with the
// call's name and a time.
TEST_F(FirebaseStandInTest, CrashlyticsAppendsEachCallAsAJsonLine) {
    Crashlytics::SetCustomKey("configHash", "ab12");
    // A key without a value is still recorded, with JSON null as its value.
    Crashlytics::SetCustomKey("GraphicsDeviceName", std::nullopt);
    Crashlytics::SetUserId("player-7");
    // The line break inside the message must be escaped in the file; written raw it would split
    // the record and break the count of five.
    Crashlytics::Log("Low energy\nBoard.Spawn:12");
    Crashlytics::LogException(std::invalid_argument("bad cell"));

    const std::vector<JsonValue> lines = CrashlyticsLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["call"], "SetCustomKey");
    EXPECT_EQ(lines[0]["key"], "configHash");
    EXPECT_EQ(lines[0]["value"], "ab12");
    EXPECT_TRUE(lines[1]["value"].is_null());
    EXPECT_EQ(lines[2]["call"], "SetUserId");
    EXPECT_EQ(lines[2]["userId"], "player-7");
    EXPECT_EQ(lines[3]["call"], "Log");
    EXPECT_EQ(lines[3]["message"], "Low energy\nBoard.Spawn:12");
    EXPECT_EQ(lines[4]["call"], "LogException");
    // The readable C++ type name is stored beside the text from what().
    EXPECT_EQ(lines[4]["type"], "std::invalid_argument");
    EXPECT_EQ(lines[4]["message"], "bad cell");
    for (const JsonValue& line : lines) {
        EXPECT_TRUE(line["time"].is_string());
    }
}

TEST_F(FirebaseStandInTest, TheReportFileStartsAfreshPastAMegabyteKeepingOneOldFile) {
    const std::string line(1000, 'x');
    // A marker for the oldest record, searched for at the end to show that it has been dropped.
    Crashlytics::Log("first of all");
    for (int i = 0; i < 1100; ++i) {  // over a megabyte of lines
        Crashlytics::Log(line);
    }
    const auto current = std::filesystem::file_size(DataDir() / Crashlytics::kLogFileName);
    const auto old = std::filesystem::file_size(DataDir() / Crashlytics::kOldLogFileName);
    EXPECT_LE(old, Crashlytics::kMaxLogBytes);
    // The old file must also be nearly full. A record is a little over 1000 bytes, so a gap below
    // 2000 bytes rules out a rollover that comes much too early.
    EXPECT_GT(old, Crashlytics::kMaxLogBytes - 2000);
    // What follows the rollover is a small remainder: under 200000 bytes means fewer than 200 of
    // the 1100 long lines.
    EXPECT_LT(current, 200000U);
    EXPECT_EQ(CrashlyticsLines().back()["message"], line) << "the newest line is in the current file";

    // A second batch of the same size forces another rollover, which has to replace the old file
    // and take the marker with it.
    for (int i = 0; i < 1100; ++i) {
        Crashlytics::Log(line);
    }
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
        // Matching by prefix also counts a third log file under another name, which the check for
        // two would then reveal.
        if (entry.path().filename().string().starts_with("crashlytics")) {
            ++files;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(text.find("first of all"), std::string::npos) << "the oldest lines are gone";
        }
    }
    EXPECT_EQ(files, 2) << "one old file is kept";
}

// Shows both ways a planned failure surfaces: a synchronous call throws at the call itself, while
// an asynchronous one returns a task that carries the exception and its message.
TEST_F(FirebaseStandInTest, ACallTestsMakeFailThrowsAndWritesNothing) {
    FirebaseStandIn::SetFailure(FirebaseCall::CrashlyticsLog, "reporter offline");
    FirebaseStandIn::SetFailure(FirebaseCall::InstallationsGetToken, "no token today");

    EXPECT_THROW(Crashlytics::Log("dropped"), FirebaseException);
    const auto token = FirebaseInstallations::DefaultInstance()->GetTokenAsync(false);
    AwaitCompletion(token);

    EXPECT_TRUE(CrashlyticsLines().empty());
    ASSERT_TRUE(FailureOf(token));
    EXPECT_STREQ(FailureOf(token)->what(), "no token today");
    // The failed call counts, although it left no line in the log.
    EXPECT_EQ(FirebaseStandIn::CountOf(FirebaseCall::CrashlyticsLog), 1);

    // Lifts the failure for this one call, after which logging works again without a reset.
    FirebaseStandIn::ClearFailure(FirebaseCall::CrashlyticsLog);
    Crashlytics::Log("kept");
    EXPECT_EQ(CrashlyticsLines().size(), 1u);
}

TEST_F(FirebaseStandInTest, IdentitiesAreLocalRandomIdsStableForTheProcess) {
    const auto first = FirebaseAnalytics::GetAnalyticsInstanceIdAsync();
    // Started before the first request is awaited, so two overlapping requests have to agree on
    // one id.
    const auto again = FirebaseAnalytics::GetAnalyticsInstanceIdAsync();
    const auto token = FirebaseInstallations::DefaultInstance()->GetTokenAsync(false);
    const auto sameToken = FirebaseInstallations::DefaultInstance()->GetTokenAsync(false);
    AwaitCompletion(first);
    AwaitCompletion(again);
    AwaitCompletion(token);
    AwaitCompletion(sameToken);
    // Passing true asks for a new token. It is requested after the other two have completed, so
    // the comparison is with a token already handed out.
    const auto refreshed = FirebaseInstallations::DefaultInstance()->GetTokenAsync(true);
    AwaitCompletion(refreshed);

    // The id is 32 characters long and made of lowercase hexadecimal digits only.
    EXPECT_EQ(first.Result().size(), 32u);
    EXPECT_EQ(first.Result().find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(again.Result(), first.Result());
    EXPECT_EQ(sameToken.Result(), token.Result());
    EXPECT_NE(refreshed.Result(), token.Result());
}

TEST_F(FirebaseStandInTest, RemoteConfigServesTheContentValuesOnceFetchedAndActivated) {
    WriteContent("remote-config.json",
                 R"({"forceUpdateRequired": false, "forceUpdateStoreUrl": "", "energyCap": 120})");
    const auto config = FirebaseRemoteConfig::DefaultInstance();
    EXPECT_EQ(config->ConfigSettings().FetchTimeoutInMilliseconds, 30000u);
    // Before anything is fetched and activated, the key reads as a static value although the
    // content file already contains it.
    EXPECT_EQ(config->GetValue("forceUpdateRequired").Source(), ValueSource::StaticValue);

    const auto fetched = config->FetchAndActivateAsync();
    AwaitCompletion(fetched);

    ASSERT_TRUE(fetched.IsCompletedSuccessfully());
    EXPECT_TRUE(fetched.Result());
    EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_FALSE(config->GetValue("forceUpdateRequired").BooleanValue());
    // A JSON boolean can also be read as text, in its JSON spelling.
    EXPECT_EQ(config->GetValue("forceUpdateRequired").StringValue(), "false");
    EXPECT_EQ(config->GetValue("forceUpdateRequired").Source(), ValueSource::RemoteValue);
    EXPECT_EQ(config->GetValue("forceUpdateStoreUrl").StringValue(), "");
    EXPECT_EQ(config->GetValue("energyCap").LongValue(), 120);
    EXPECT_EQ(config->GetValue("missing").StringValue(), "");
    // The source tells a served key from an unknown one: reading an unknown key does not throw, it
    // reports StaticValue.
    EXPECT_EQ(config->GetValue("missing").Source(), ValueSource::StaticValue);
}

TEST_F(FirebaseStandInTest, ARepeatedFetchWithinTheMinimumIntervalIsThrottled) {
    WriteContent("remote-config.json", R"({"forceUpdateRequired": true})");
    const auto config = FirebaseRemoteConfig::DefaultInstance();
    // This success starts the minimum interval, so the fetch that directly follows falls inside
    // it.
    const auto first = config->FetchAsync();
    AwaitCompletion(first);
    ASSERT_TRUE(first.IsCompletedSuccessfully());

    const auto second = config->FetchAsync();
    AwaitCompletion(second);

    ASSERT_TRUE(FailureOf(second));
    // The same reason is reported twice: as the code of the exception here and as the last failure
    // in Info below.
    EXPECT_EQ(FailureOf(second)->ErrorCode(), static_cast<int>(FetchFailureReason::Throttled));
    EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config->Info().lastFetchFailureReason, FetchFailureReason::Throttled);

    // Takes the settings, changes one field and hands them back, so the other settings keep their
    // values.
    Platform::Services::Firebase::ConfigSettings settings = config->ConfigSettings();
    settings.MinimumFetchIntervalInMilliseconds = 0;
    const auto accepted = config->SetConfigSettingsAsync(settings);
    AwaitCompletion(accepted);
    // With a minimum interval of 0 the fetch is accepted, although no more time has passed than
    // before the throttled one.
    const auto third = config->FetchAsync();
    AwaitCompletion(third);
    EXPECT_TRUE(third.IsCompletedSuccessfully());
}

// No content file is written here, so the fetch has nothing to read and fails with Error, not
// Throttled.
TEST_F(FirebaseStandInTest, AFetchWithoutItsContentFileFailsAsAnError) {
    const auto config = FirebaseRemoteConfig::DefaultInstance();
    const auto fetch = config->FetchAsync();
    AwaitCompletion(fetch);

    ASSERT_TRUE(FailureOf(fetch));
    EXPECT_EQ(FailureOf(fetch)->ErrorCode(), static_cast<int>(FetchFailureReason::Error));
    EXPECT_EQ(config->Info().lastFetchFailureReason, FetchFailureReason::Error);
    // Activating with nothing fetched is not a fault; the task completes with false.
    const auto activated = config->ActivateAsync();
    AwaitCompletion(activated);
    EXPECT_FALSE(activated.Result());
}

}  // namespace
