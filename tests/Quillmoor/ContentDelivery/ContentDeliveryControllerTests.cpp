/*
 * Drives a content delivery controller frame by frame against a static asset catalogue and a
 * hand-filled list of remote configurations, then checks progress, logs and loaded assets. SetUp
 * registers one downloadable asset; a test fills the configurations, calls Fetch to initialise and
 * download, and then asks for assets. Pump runs frames until a task completes. Some tests call the
 * static download or load methods directly, and the JSON test at the end needs neither controller
 * nor frames.
 */
#include "Quillmoor/ContentDelivery/ContentDeliveryController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Assets/AssetInfo.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/IProgress.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/ContentDelivery/ContentConfig.h"
#include "Quillmoor/ContentDelivery/ContentDefinition.h"
#include "Quillmoor/ContentDelivery/ContentDeliverySettingsTest.h"
#include "Quillmoor/SplashScreen/ProgressAggregate.h"
#include "Quillmoor/UserWise/IUserWiseController.h"
#include "Support/EngineFixture.h"
#include "Support/UserWiseControllerDouble.h"

namespace {

using Platform::Assets::AssetCatalog;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::LogType;
using Tarnwick::Quillmoor::ProgressAggregate;
using Tarnwick::Quillmoor::ContentDelivery::ContentConfig;
using Tarnwick::Quillmoor::ContentDelivery::ContentDefinition;
using Tarnwick::Quillmoor::ContentDelivery::ContentDeliveryController;
using Tarnwick::Quillmoor::ContentDelivery::ContentDeliverySettingsTest;
using Tarnwick::Quillmoor::UserWise::IUserWiseController;
using Tarnwick::Quillmoor::UserWise::UserWiseRemoteConfiguration;

// Serves both as the asset's address in the catalogue and as its uniqueContentId in the
// configurations, so a configured id finds the asset.
constexpr const char* kKey = ContentDeliverySettingsTest::kAddress;

class ScriptedUserWise final : public Tarnwick::Quillmoor::Testing::UserWiseControllerDouble {
public:
    // Hands out a copy of the list as it stands at the call, so a test may fill configs after
    // SetUp has built the controller, as long as it does so before Fetch.
    [[nodiscard]] std::vector<UserWiseRemoteConfiguration> GetRemoteConfigs() const override {
        return configs;
    }

    std::vector<UserWiseRemoteConfiguration> configs;
};

// Keeps each reported value with the frame it was reported in.
class RecordingReporter final : public Platform::Async::IProgress<float> {
public:
    void Report(float value) override {
        values.push_back(value);
        frames.push_back(Platform::Engine::Time::FrameCount());
    }
    std::vector<float> values;
    std::vector<int64_t> frames;
};

// Each pair is an id followed by its variant, and the definitions keep the order of the list.
UserWiseRemoteConfiguration Config(std::string id,
                                   std::vector<std::pair<std::string, std::string>> definitions) {
    std::vector<std::shared_ptr<ContentDefinition>> content;
    for (auto& [uniqueContentId, variant] : definitions) {
        content.push_back(std::make_shared<ContentDefinition>(uniqueContentId, variant));
    }
    return UserWiseRemoteConfiguration(ContentConfig(std::move(id), std::move(content)));
}

class ContentDeliveryTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AssetCatalog::Clear();
        // Variant "a" of the test asset, to be downloaded before it can load.
        Platform::Assets::AssetInfo info;
        // The label stands for the variant: the keys kKey and "a" with Intersection pick this
        // asset because it answers to both.
        info.labels = {"a"};
        info.downloadBytes = 4096;
        AssetCatalog::RegisterAsset<ContentDeliverySettingsTest>(
            kKey,
            [] {
                auto asset = std::make_shared<ContentDeliverySettingsTest>();
                // Red is a marker: a test that reads r as 1 knows it got the asset this factory
                // made.
                asset->VersionNumberColorOverride = Platform::Ui::Color(1, 0, 0);
                return asset;
            },
            info);
        controller_ = std::make_shared<ContentDeliveryController>(userWise_);
    }
    void TearDown() override {
        // The fixture lets go of the controller first, while the catalogue is still filled.
        controller_.reset();
        AssetCatalog::Clear();
        Platform::Engine::Resources::Clear();
        EngineFixture::TearDown();
    }

    template <class T>
    T Pump(const Task<T>& task, int maxFrames = 2000) {
        // The limit turns a task that never finishes into a failed expectation instead of a hang.
        // A task already completed costs no frame.
        for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        // Has to be EXPECT: ASSERT contains a bare return, which does not compile in a function
        // returning T.
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    void Pump(const Task<>& task, int maxFrames = 2000) {
        for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        // Here a failure can return before Result is read. It leaves only Pump, so the calling
        // test goes on.
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    // Initialize is run to its end before FetchContent begins. The configurations, and any
    // download failures the fetch should meet, must be set up before this call.
    void Fetch() {
        Pump(controller_->Initialize(CancellationToken::None()));
        Pump(controller_->FetchContent(progress_, CancellationToken::None()));
    }

    std::shared_ptr<ScriptedUserWise> userWise_ = std::make_shared<ScriptedUserWise>();
    std::shared_ptr<ContentDeliveryController> controller_;
    std::shared_ptr<ProgressAggregate> progress_ = std::make_shared<ProgressAggregate>();
};

TEST_F(ContentDeliveryTest, WithoutContentConfiguredOneReporterShowsCompleteAndEveryLoadAnswersNone) {
    // A default-made configuration carries no content, yet the aggregate still gets one child,
    // which lets the progress reach 1.
    userWise_->configs = {UserWiseRemoteConfiguration()};
    std::vector<float> seen;
    const auto subscription =
        progress_->ProgressChanged().Subscribe([&seen](float value) { seen.push_back(value); });

    Fetch();
    RunFrames(3);

    EXPECT_EQ(progress_->ChildCount(), 1u);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), 1.0F);
    EXPECT_FALSE(
        Pump(controller_->LoadAssetAsync<ContentDeliverySettingsTest>(kKey, CancellationToken::None()))
            .HasValue());
}

TEST_F(ContentDeliveryTest, ADownloadFailingTwiceSucceedsAfterTwoPausesAndTheLoadGivesTheVariantsAsset) {
    userWise_->configs = {Config("cfg", {{kKey, "a"}})};
    // Two failures make the third attempt the one that succeeds, with a pause after each failure.
    AssetCatalog::FailNextDownloads(kKey, 2);

    const auto reporter = std::make_shared<RecordingReporter>();
    const double start = Platform::Engine::Time::UnscaledTime();
    EXPECT_TRUE(Pump(ContentDeliveryController::DownloadAssets(reporter, {kKey, "a"},
                                                               Platform::Assets::MergeMode::Intersection)));
    const double elapsedMs = (Platform::Engine::Time::UnscaledTime() - start) * 1000;
    // Two pauses have to add up to at least 2000 ms, and the whole stays under 3000, which leaves
    // no room for a third pause of the same length.
    EXPECT_GE(elapsedMs, 2000);
    EXPECT_LT(elapsedMs, 3000);
    ASSERT_FALSE(reporter->values.empty());
    EXPECT_FLOAT_EQ(reporter->values.back(), 1.0F);

    Fetch();
    EXPECT_TRUE(controller_->AssetAvailable(kKey));
    const auto loaded =
        Pump(controller_->LoadAssetAsync<ContentDeliverySettingsTest>(kKey, CancellationToken::None()));
    ASSERT_TRUE(loaded.HasValue());
    loaded.MatchSome([](const auto& handle) {
        EXPECT_FLOAT_EQ(handle->Asset()->VersionNumberColorOverride.r, 1.0F);
        // The colour is read before this, because unloading releases the handle.
        ContentDeliveryController::UnloadAsset(handle);
        EXPECT_TRUE(handle->Handle().IsReleased());
    });
}

TEST_F(ContentDeliveryTest, ADownloadThatNeverSucceedsTriesFiveTimesAndLeavesTheContentUnavailable) {
    struct Case {
        int failures;
        bool downloaded;
    };
    // Five attempts in all: after 4 failures the fifth succeeds, after 5 there is none left.
    for (const Case c : {Case{4, true}, Case{5, false}}) {
        // The first case leaves the asset downloaded; forgetting that makes the second download it
        // anew.
        AssetCatalog::ForgetDownloads();
        AssetCatalog::FailNextDownloads(kKey, c.failures);
        const auto reporter = std::make_shared<RecordingReporter>();
        EXPECT_EQ(Pump(ContentDeliveryController::DownloadAssets(reporter, {kKey, "a"},
                                                                 Platform::Assets::MergeMode::Intersection)),
                  c.downloaded)
            << c.failures << " failures";
        // Progress ends at 1 even when the download failed, so a failure does not hold it short of
        // its end.
        EXPECT_FLOAT_EQ(reporter->values.back(), 1.0F);
    }

    AssetCatalog::ForgetDownloads();
    AssetCatalog::FailNextDownloads(kKey, 5);
    userWise_->configs = {Config("cfg", {{kKey, "a"}})};
    Fetch();
    EXPECT_FALSE(controller_->AssetAvailable(kKey));
    EXPECT_FALSE(
        Pump(controller_->LoadAssetAsync<ContentDeliverySettingsTest>(kKey, CancellationToken::None()))
            .HasValue());
}

TEST_F(ContentDeliveryTest, OneIdInTwoConfigurationsIsNeverLoadedAndDifferingVariantsAreReported) {
    // The catalogue does hold variant a, so it is the duplicate id that keeps the asset from being
    // available.
    userWise_->configs = {Config("first", {{kKey, "a"}}), Config("second", {{kKey, "b"}})};
    Fetch();

    EXPECT_FALSE(controller_->AssetAvailable(kKey));
    EXPECT_FALSE(
        Pump(controller_->LoadAssetAsync<ContentDeliverySettingsTest>(kKey, CancellationToken::None()))
            .HasValue());
    // Drops whatever fetching and loading logged, so the counts below cover the lookups alone.
    Logs().Clear();
    EXPECT_FALSE(controller_->GetVariantContentDefinition(kKey).HasValue());
    EXPECT_EQ(
        Logs().Count(LogType::Exception,
                     std::string("Multiple variants configured for uniqueContentId ") + kKey + ": a, b"),
        1);
    EXPECT_FALSE(controller_->GetVariantContentDefinition("Assets/Unknown").HasValue());
    EXPECT_EQ(Logs().Entries().size(), 1u) << "an id nobody configured is not an error";
}

TEST_F(ContentDeliveryTest, DownloadProgressIsPolledEveryTenFrames) {
    AssetCatalog::SetDownloadFrames(35);
    const auto reporter = std::make_shared<RecordingReporter>();
    EXPECT_TRUE(Pump(ContentDeliveryController::DownloadAssets(reporter, {kKey, "a"},
                                                               Platform::Assets::MergeMode::Intersection)));
    ASSERT_GE(reporter->frames.size(), 4u);
    // The gap before the last report is left out, since the end need not fall on a poll: with 5
    // reports the loop checks indices 1 to 3. Writing index + 1 < size avoids subtracting from an
    // unsigned size.
    for (std::size_t index = 1; index + 1 < reporter->frames.size(); ++index) {
        EXPECT_EQ(reporter->frames[index] - reporter->frames[index - 1], 10) << index;
    }
    EXPECT_FLOAT_EQ(reporter->values.back(), 1.0F);
}

TEST_F(ContentDeliveryTest, EachDefinitionReportsToItsOwnChildAndTheShareEndsComplete) {
    // Two definitions, none, and one make 2 + 0 + 1 = 3 children. Two of the ids are not in the
    // catalogue, and the total must reach 1 all the same.
    userWise_->configs = {Config("first", {{kKey, "a"}, {"Assets/Missing", "a"}}),
                          UserWiseRemoteConfiguration(), Config("second", {{"Assets/Other", "b"}})};
    std::vector<float> seen;
    const auto subscription =
        progress_->ProgressChanged().Subscribe([&seen](float value) { seen.push_back(value); });
    Fetch();
    RunFrames(3);
    EXPECT_EQ(progress_->ChildCount(), 3u);
    EXPECT_FLOAT_EQ(seen.back(), 1.0F);
    EXPECT_TRUE(controller_->AssetAvailable(kKey));
}

TEST_F(ContentDeliveryTest, AnEmptyKeyOrAKeyMatchingNothingAnswersNone) {
    userWise_->configs = {Config("cfg", {{kKey, "a"}})};
    Fetch();
    EXPECT_FALSE(Pump(controller_->LoadAssetAsync<ContentDeliverySettingsTest>("", CancellationToken::None()))
                     .HasValue());
    // A further key that matches nothing leaves no asset to load, so the keys narrow the choice
    // rather than add to it.
    EXPECT_FALSE(Pump(ContentDeliveryController::LoadAssetAsync<ContentDeliverySettingsTest>(
                          std::vector<std::string>{kKey, "no-such-label"}, CancellationToken::None()))
                     .HasValue());
}

TEST(ContentConfigJson, RequiredMembersMustBeThere) {
    using Platform::Json::JsonValue;
    const auto good = ContentConfig::FromJson(JsonValue::parse(
        R"({"id": "x", "content": [{"uniqueContentId": "Assets/A", "variant": "b"}], "other": 1})"));
    ASSERT_TRUE(good);
    ASSERT_EQ(good->Content().size(), 1u);
    EXPECT_EQ(good->Content()[0]->Variant(), "b");
    EXPECT_FALSE(good->Content()[0]->Available());

    // In order: no id, no content, a null id, no variant, a null variant. One bad entry in the
    // list fails the whole configuration.
    for (const char* text :
         {R"({"content": []})", R"({"id": "x"})", R"({"id": null, "content": []})",
          R"({"id": "x", "content": [{"uniqueContentId": "Assets/A"}]})",
          R"({"id": "x", "content": [{"uniqueContentId": "Assets/A", "variant": null}]})"}) {
        EXPECT_FALSE(ContentConfig::FromJson(JsonValue::parse(text))) << text;
    }
    // A missing contentConfig is allowed and gives none, but one that is there and lacks a member
    // fails the whole remote configuration.
    const auto remote = UserWiseRemoteConfiguration::FromJson(JsonValue::parse(R"({"bundleConfig": {}})"));
    ASSERT_TRUE(remote);
    EXPECT_FALSE(remote->ContentConfig().HasValue());
    EXPECT_FALSE(
        UserWiseRemoteConfiguration::FromJson(JsonValue::parse(R"({"contentConfig": {"id": "x"}})")));
}

}  // namespace
