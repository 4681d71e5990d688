#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Worker.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/Firebase/ConfigValue.h"
#include "Platform/Services/Firebase/FirebaseException.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Platform/Services/GameServer/ConfigDocumentHash.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Services::Firebase;

TEST(ConfigValueTest, BooleansReadTheSdksWordsAndRefuseOthers) {
    struct Case {
        const char* text;
        bool value;
    };
    const Case readable[] = {{"true", true}, {"TRUE", true},   {"1", true},      {"yes", true}, {"On", true},
                             {"t", true},    {"false", false}, {"False", false}, {"0", false},  {"no", false},
                             {"OFF", false}, {"", false},      {"n", false}};
    for (const auto& c : readable) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConfigValue(c.text, ValueSource::RemoteValue).BooleanValue(), c.value);
    }
    // The whole text has to match a known word: a leading space or an extra word throws instead of
    // quietly reading as false.
    for (const char* text : {"maybe", "2", " true", "yes please"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)ConfigValue(text, ValueSource::RemoteValue).BooleanValue(), std::invalid_argument);
    }
}

class RemoteConfigStandInTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FirebaseStandIn::Reset();
        // An output stream does not create folders, so without this the writes below would fail
        // silently.
        std::filesystem::create_directories(ContentDir());
        Write("remote-config.json", R"({"forceUpdateRequired": false, "forceUpdateStoreUrl": ""})");
    }
    void TearDown() override {
        FirebaseStandIn::Reset();
        EngineFixture::TearDown();
    }

    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the bytes exactly as given, which matters because one test compares a
        // hash of the document.
        std::ofstream(ContentDir() / name, std::ios::binary) << text;
    }

    template <class T>
    void Await(const Platform::Async::Task<T>& task) {
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame) {
            if (Platform::Async::PendingWorkerJobs() > 0) {
                Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
            }
            RunFrame();
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    // Asks the task for its result and returns the code of the exception. Success gives -1, which
    // cannot be confused with a real reason because those tested here start at 0.
    static int FailureCode(const Platform::Async::Task<>& task) {
        try {
            task.Result();
        } catch (const FirebaseException& error) {
            return error.ErrorCode();
        }
        return -1;
    }

    std::shared_ptr<FirebaseRemoteConfig> config = FirebaseRemoteConfig::DefaultInstance();
};

TEST_F(RemoteConfigStandInTest, TheMetadataNamesTheHashOfTheShippedGameConfiguration) {
    const std::string document = R"({"ItemData":[{"Identifier":"Flower_1"}]})";
    Write("game-config.json", document);
    const auto fetched = config->FetchAndActivateAsync();
    Await(fetched);

    const auto metadata =
        Platform::Json::JsonValue::parse(config->GetValue("configurationMetadata").StringValue());
    EXPECT_EQ(
        metadata,
        (Platform::Json::JsonValue{{"hash", Platform::Services::GameServer::ConfigDocumentHash(document)}}));

    // A value of the content file, or one a test injects, wins.
    config->InjectValues({{"configurationMetadata", R"({"hash":"abc"})"}, {"forceUpdateRequired", "true"}});
    // Injected values are read after another fetch and activation; the zero expiration keeps this
    // fetch from being throttled by the first one.
    const auto again = config->FetchAsync(Platform::TimeSpan::Zero());
    Await(again);
    Await(config->ActivateAsync());
    EXPECT_EQ(config->GetValue("configurationMetadata").StringValue(), R"({"hash":"abc"})");
    EXPECT_TRUE(config->GetValue("forceUpdateRequired").BooleanValue());
    // Injecting two keys does not remove the others: this one still comes from the content file.
    EXPECT_EQ(config->GetValue("forceUpdateStoreUrl").Source(), ValueSource::RemoteValue);
}

TEST_F(RemoteConfigStandInTest, AZeroCacheExpirationIsNeverThrottledButPlannedFailuresComeFirst) {
    Await(config->FetchAsync(Platform::TimeSpan::Zero()));
    const auto second = config->FetchAsync(Platform::TimeSpan::Zero());
    Await(second);
    EXPECT_TRUE(second.IsCompletedSuccessfully());

    // Planned failures are used up one per fetch, in the order given. The reason cast from 7 has
    // to pass through unchanged, as a number without special handling.
    config->FailNextFetches(
        {FetchFailureReason::Invalid, FetchFailureReason::Throttled, static_cast<FetchFailureReason>(7)});
    for (const int expected : {0, 1, 7}) {
        const auto failed = config->FetchAsync(Platform::TimeSpan::Zero());
        Await(failed);
        EXPECT_EQ(FailureCode(failed), expected);
        EXPECT_EQ(static_cast<int>(config->LastFetchFailureReason()), expected);
    }
    // The list is used up after three fetches, so the fourth succeeds.
    const auto recovered = config->FetchAsync(Platform::TimeSpan::Zero());
    Await(recovered);
    EXPECT_TRUE(recovered.IsCompletedSuccessfully());
}

}  // namespace
