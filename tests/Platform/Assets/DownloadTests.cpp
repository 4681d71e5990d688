/*
 * Exercises downloading and loading of labelled assets through AssetLoader, against entries
 * registered in the static AssetCatalog. The fixture fills the catalog with two banners before a
 * test and empties it afterwards, because the tests share that state. A test starts an operation,
 * advances frames or blocks on WaitForCompletion, then reads status, byte counts and error text
 * from the handle. Failures come from switching the catalog offline or from telling it to fail the
 * next downloads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Assets/AssetLoader.h"
#include "Platform/Engine/Resources.h"
#include "Support/EngineFixture.h"

namespace Platform::Assets {
namespace {

struct Variant {
    std::string name;
};

class DownloadTest : public Platform::Testing::EngineFixture {
protected:
    // The base fixture is set up first and torn down last, so the catalog and resources are
    // cleared while it is still in place.
    void SetUp() override {
        EngineFixture::SetUp();
        AssetCatalog::Clear();
        Register("Content/Banner_A", "A", {"Banner", "VariantA"}, 3000);
        Register("Content/Banner_B", "B", {"Banner", "VariantB"}, 1200);
    }
    void TearDown() override {
        AssetCatalog::Clear();
        Engine::Resources::Clear();
        EngineFixture::TearDown();
    }

    static void Register(const std::string& address, const std::string& name, std::vector<std::string> labels,
                         int64_t bytes) {
        // The factory captures the name by value, since it may run after Register has returned,
        // and it makes a new Variant on every call.
        AssetCatalog::RegisterAsset<Variant>(
            address, [name] { return std::make_shared<Variant>(Variant{name}); },
            AssetInfo{std::move(labels), bytes});
    }

    // Both banners carry the label "Banner", so the intersection with "VariantA" narrows the
    // request to Content/Banner_A and its 3000 bytes.
    static OperationHandle<void> DownloadA() {
        return AssetLoader::DownloadDependenciesAsync({"Banner", "VariantA"}, MergeMode::Intersection);
    }
};

TEST_F(DownloadTest, ReportsProgressOverAFewFramesThenSucceeds) {
    const auto handle = DownloadA();
    // The total is known before a frame has run; the 3000 bytes then arrive as 1000 per frame,
    // finishing on the third.
    EXPECT_EQ(handle.GetDownloadStatus().totalBytes, 3000);
    RunFrame();
    EXPECT_EQ(handle.GetDownloadStatus().downloadedBytes, 1000);
    EXPECT_FALSE(handle.IsDone());
    RunFrame();
    EXPECT_NEAR(handle.GetDownloadStatus().Percent(), 2.0F / 3.0F, 1e-5);
    RunFrame();
    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), OperationStatus::Succeeded);
    EXPECT_EQ(handle.GetDownloadStatus().downloadedBytes, 3000);
    EXPECT_TRUE(AssetCatalog::IsDownloaded("Content/Banner_A"));
    EXPECT_FALSE(AssetCatalog::IsDownloaded("Content/Banner_B"));
    AssetLoader::Release(handle);

    // Content already downloaded leaves nothing to fetch, so the total is 0, yet the operation
    // still gets a frame before success is checked.
    const auto again = DownloadA();
    EXPECT_EQ(again.GetDownloadStatus().totalBytes, 0);
    RunFrame();
    EXPECT_EQ(again.Status(), OperationStatus::Succeeded);
}

TEST_F(DownloadTest, ADownloadMadeToFailReportsFailedNotSucceeded) {
    // The two failures are armed by label, while the error names the address. Two attempts use
    // them up, so the third succeeds without a reset.
    AssetCatalog::FailNextDownloads("VariantA", 2);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const auto handle = DownloadA();
        handle.WaitForCompletion();
        EXPECT_EQ(handle.Status(), OperationStatus::Failed) << attempt;
        EXPECT_NE(handle.Error().find("Content/Banner_A"), std::string::npos);
        EXPECT_FALSE(AssetCatalog::IsDownloaded("Content/Banner_A"));
        AssetLoader::Release(handle);
    }
    const auto third = DownloadA();
    third.WaitForCompletion();
    EXPECT_EQ(third.Status(), OperationStatus::Succeeded);
}

TEST_F(DownloadTest, OfflineOnlyWhatIsAlreadyDownloadedSucceeds) {
    DownloadA().WaitForCompletion();
    AssetCatalog::SetOffline(true);
    const auto known = DownloadA();
    known.WaitForCompletion();
    EXPECT_EQ(known.Status(), OperationStatus::Succeeded);
    const auto fresh =
        AssetLoader::DownloadDependenciesAsync({"Banner", "VariantB"}, MergeMode::Intersection);
    fresh.WaitForCompletion();
    EXPECT_EQ(fresh.Status(), OperationStatus::Failed);
}

TEST_F(DownloadTest, AnUnknownKeyFailsNamingIt) {
    const auto handle =
        AssetLoader::DownloadDependenciesAsync({"Banner", "VariantZ"}, MergeMode::Intersection);
    // No frame is run first: a key that matches nothing fails as soon as the call returns.
    EXPECT_EQ(handle.Status(), OperationStatus::Failed);
    EXPECT_NE(handle.Error().find("'VariantZ'"), std::string::npos) << handle.Error();
}

TEST_F(DownloadTest, LoadingContentNotYetDownloadedFetchesItFirst) {
    const auto load = AssetLoader::LoadAssetsAsync<Variant>({"Banner", "VariantB"}, MergeMode::Intersection);
    // Banner_B has 1200 bytes against 3000 for Banner_A, yet its load also ends on the third
    // frame.
    RunFrames(2);
    EXPECT_FALSE(load.IsDone());
    RunFrame();
    // A fatal assertion, because the next line reads the first element of the result.
    ASSERT_EQ(load.Status(), OperationStatus::Succeeded);
    EXPECT_EQ(load.Result().front()->name, "B");
    EXPECT_TRUE(AssetCatalog::IsDownloaded("Content/Banner_B"));
}

TEST_F(DownloadTest, LoadingContentThatCannotBeDownloadedFails) {
    AssetCatalog::SetOffline(true);
    const auto load = AssetLoader::LoadAssetAsync<Variant>("Content/Banner_A");
    load.WaitForCompletion();
    EXPECT_EQ(load.Status(), OperationStatus::Failed);
    EXPECT_EQ(load.Result(), nullptr);
    // A failed load must not keep a reference to the asset it could not deliver.
    EXPECT_EQ(AssetCatalog::ReferenceCount("Content/Banner_A"), 0);
}

}  // namespace
}  // namespace Platform::Assets
