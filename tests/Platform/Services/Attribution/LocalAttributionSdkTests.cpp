/*
 * Runs the local attribution SDK on a bare frame host and checks the answers it gives to a
 * conversion receiver. The order is InitSdk with the key and receiver, then StartSdk, then frames,
 * during which the answer arrives. The SDK's records go through AnalyticsLog, which is pointed at
 * a temporary folder. Two plain tests cover the form of the key and the parsing of callback data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Services/Analytics/AnalyticsLog.h"
#include "Platform/Services/Attribution/AttributionSettings.h"
#include "Platform/Services/Attribution/IConversionDataReceiver.h"
#include "Platform/Services/Attribution/LocalAttributionSdk.h"
#include "Support/EngineFixture.h"
#include "Support/FrameHost.h"

namespace Platform::Services::Attribution {
namespace {

using Analytics::AnalyticsLog;

// Collects the callbacks in one list with a prefix for each, so an answer through the wrong
// callback fails a comparison just as a missing one does.
class Receiver final : public IConversionDataReceiver {
public:
    void onConversionDataSuccess(const std::string& data) override { answers.push_back("success " + data); }
    void onConversionDataFail(const std::string& error) override { answers.push_back("fail " + error); }
    void onAppOpenAttribution(const std::string& data) override { answers.push_back("open " + data); }
    void onAppOpenAttributionFailure(const std::string& error) override {
        answers.push_back("open fail " + error);
    }
    std::vector<std::string> answers;
};

class LocalAttributionSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsLog::SetFileForTesting(folder.Path() / "events.jsonl");
        AnalyticsLog::Reset();
    }
    // The log is static and outlives this test, but the folder does not, so the path is cleared
    // before the members are destroyed.
    void TearDown() override {
        AnalyticsLog::SetFileForTesting({});
        AnalyticsLog::Reset();
    }

    // Members are destroyed in reverse order, so the SDK goes before the receiver, the frame host
    // and the folder.
    Testing::TempFolder folder;
    Testing::FrameHost host;
    std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();
    LocalAttributionSdk sdk;
};

TEST_F(LocalAttributionSdkTest, AFrameAfterTheStartAnOrganicInstallIsReportedAndTheKeyIsNeverRecorded) {
    const std::string key = "Zz9Yy8Xx7Ww6Vv5Uu4Tt3S";
    sdk.InitSdk(key, std::nullopt, receiver);
    sdk.StartSdk();
    EXPECT_TRUE(receiver->answers.empty()) << "never inside the call";
    host.RunFrames(2);
    EXPECT_EQ(receiver->answers, (std::vector<std::string>{R"(success {"af_status": "Organic"})"}));
    // The records are searched as one text, so the key would be found in whichever field it
    // appeared.
    EXPECT_EQ(AnalyticsLog::RunRecords("attribution").dump().find(key), std::string::npos);
}

TEST_F(LocalAttributionSdkTest, AKeyOfAnotherFormGetsAFailureAndAGoneReceiverNothing) {
    sdk.InitSdk("short", std::nullopt, receiver);
    sdk.StartSdk();
    // A malformed key is not reported by the calls themselves; the failure comes through the
    // receiver in these frames, as a success would.
    host.RunFrames(2);
    EXPECT_EQ(receiver->answers,
              (std::vector<std::string>{std::string("fail ") + LocalAttributionSdk::kInvalidKeyError}));

    auto gone = std::make_shared<Receiver>();
    sdk.InitSdk("Zz9Yy8Xx7Ww6Vv5Uu4Tt3S", std::nullopt, gone);
    sdk.StartSdk();
    // The test drops its reference while the answer is still pending. No expectation follows the
    // frames, so this part only requires that they run through.
    gone.reset();
    host.RunFrames(2);
}

TEST(AttributionSettingsKey, OnlyTwentyTwoLettersAndDigitsAreAKey) {
    EXPECT_TRUE(AttributionSettings::IsWellFormedDevKey("Zz9Yy8Xx7Ww6Vv5Uu4Tt3S"));
    // The bad keys are empty, 21 characters, 23 characters, and 22 characters ending in a hyphen,
    // so length and character set are each tested alone.
    for (const char* bad :
         {"", "Zz9Yy8Xx7Ww6Vv5Uu4Tt3", "Zz9Yy8Xx7Ww6Vv5Uu4Tt3SS", "Zz9Yy8Xx7Ww6Vv5Uu4Tt3-"}) {
        EXPECT_FALSE(AttributionSettings::IsWellFormedDevKey(bad)) << bad;
    }
}

TEST(AttributionCallbackData, AnObjectBecomesADictionaryOfTextsAndAnythingElseNothing) {
    const auto dictionary =
        CallbackStringToDictionary(R"({"af_status": "Organic", "is_first_launch": true})");
    // The JSON boolean becomes the text "true", since the dictionary holds only strings.
    EXPECT_EQ(dictionary,
              (std::map<std::string, std::string>{{"af_status", "Organic"}, {"is_first_launch", "true"}}));
    // Text that is not JSON gives an empty dictionary and no exception.
    EXPECT_TRUE(CallbackStringToDictionary("not json").empty());
}

}  // namespace
}  // namespace Platform::Services::Attribution
