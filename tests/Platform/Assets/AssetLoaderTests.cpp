/*
 * Checks how assets are loaded by key: completion timing, reference counts, labels, and copies
 * made from templates. A test registers assets, asks the loader for a handle, and then runs frames
 * or waits on the handle until the result is there. The catalog and the resources are shared
 * between tests, so the fixture clears them. Successful handles hold a reference until they are
 * released, and the tests read the catalog's count to see when an asset is let go.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Assets/AssetLoader.h"
#include "Platform/Assets/InvalidKeyException.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/Worker.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Support/EngineFixture.h"

namespace Platform::Assets {
namespace {

using Engine::GameObject;

// Plain asset type for these tests; the colour tells which registration an asset came from.
struct Settings {
    std::string colour;
};

class AssetLoaderTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the catalog is cleared while the
        // engine is still in place.
        EngineFixture::SetUp();
        AssetCatalog::Clear();
    }
    void TearDown() override {
        AssetCatalog::Clear();
        Engine::Resources::Clear();
        EngineFixture::TearDown();
    }

    // Frames until the operation is done, waiting for worker results rather than spinning.
    template <class R>
    void PumpUntilDone(const OperationHandle<R>& handle, int maxFrames = 200) {
        // maxFrames limits the number of frames; an operation that is still not done by then fails
        // the assertion below.
        for (int frame = 0; frame < maxFrames && !handle.IsDone(); ++frame) {
            // Waits only while a worker job is pending and nothing has been posted. Running frames
            // during that time would use up maxFrames without any progress.
            while (Async::PendingWorkerJobs() > 0 && Async::Scheduler::Main().PostedCount() == 0) {
                Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
            }
            RunFrame();
        }
        // A failed ASSERT leaves only this helper and not the calling test, so callers still check
        // the status themselves.
        ASSERT_TRUE(handle.IsDone());
    }

    // A settings asset; `made` counts how often the factory ran.
    void RegisterSettings(const std::string& address, std::string colour, AssetInfo info = {}) {
        // The factory runs later, after this function has returned, so it holds its own copy of
        // the colour. It reaches the counter through the fixture, and TearDown clears the catalog
        // before the fixture goes away.
        AssetCatalog::RegisterAsset<Settings>(
            address,
            [this, colour] {
                ++made;
                return std::make_shared<Settings>(Settings{colour});
            },
            std::move(info));
    }

    int made = 0;
};

TEST_F(AssetLoaderTest, AnUnknownKeyFailsWithAnErrorNamingIt) {
    const auto handle = AssetLoader::LoadAssetAsync<Settings>("Configs/Missing");
    // A key that cannot be found fails at once, without waiting for a frame.
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), OperationStatus::Failed);
    // Reading the result of a failed handle gives null and does not throw; the exception is kept
    // in the handle for callers who want it.
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_NE(handle.Error().find("'Configs/Missing'"), std::string::npos) << handle.Error();
    EXPECT_THROW(std::rethrow_exception(handle.OperationException()), InvalidKeyException);
}

TEST_F(AssetLoaderTest, AKeyWithoutAnAssetOfTheAskedTypeFails) {
    RegisterSettings("Configs/Shop", "red");
    const auto handle = AssetLoader::LoadAssetAsync<TextAsset>("Configs/Shop");
    EXPECT_EQ(handle.Status(), OperationStatus::Failed);
    EXPECT_NE(handle.Error().find("Configs/Shop"), std::string::npos);
    // The type is checked before the factory runs, so a request for the wrong type makes no asset.
    EXPECT_EQ(made, 0);
}

TEST_F(AssetLoaderTest, LoadsCompleteOnTheNextFrameOrAtOnceWhenWaitedFor) {
    RegisterSettings("Configs/Shop", "red");
    const auto later = AssetLoader::LoadAssetAsync<Settings>("Configs/Shop");
    // Even a registered asset that needs no file is not ready inside the call; the next frame
    // completes it.
    EXPECT_FALSE(later.IsDone());
    RunFrame();
    ASSERT_EQ(later.Status(), OperationStatus::Succeeded);
    EXPECT_EQ(later.Result()->colour, "red");

    const auto now = AssetLoader::LoadAssetAsync<Settings>("Configs/Shop");
    // Waiting completes the operation on the spot, without RunFrame, and returns the result.
    EXPECT_EQ(now.WaitForCompletion()->colour, "red");
    EXPECT_TRUE(now.IsDone());
}

TEST_F(AssetLoaderTest, AFamilyServesEveryNameUnderItsPrefixUnlessAnAddressIsRegisteredOnItsOwn) {
    // The factory receives the part of the key behind the prefix, so Colours/teal is made from the
    // name teal. It may return null for a name it does not serve.
    AssetCatalog::RegisterAssetFamily<Settings>("Colours/", [this](std::string_view name) {
        ++made;
        return name == "none" ? nullptr : std::make_shared<Settings>(Settings{std::string(name)});
    });
    // This address lies under the family's prefix and wins over it, so the load gives gold and not
    // the text special.
    RegisterSettings("Colours/special", "gold");
    EXPECT_TRUE(AssetCatalog::Contains("Colours/teal"));
    EXPECT_FALSE(AssetCatalog::Contains("Colours/")) << "a prefix alone names nothing";

    EXPECT_EQ(AssetLoader::LoadAssetAsync<Settings>("Colours/teal").WaitForCompletion()->colour, "teal");
    // The handle from the line above was dropped without a Release, so its asset is still loaded
    // and is shared here.
    EXPECT_EQ(AssetLoader::LoadAssetAsync<Settings>("Colours/teal").WaitForCompletion()->colour, "teal");
    EXPECT_EQ(AssetLoader::LoadAssetAsync<Settings>("Colours/special").WaitForCompletion()->colour, "gold");
    EXPECT_EQ(made, 2) << "teal made once and shared, gold once";
    EXPECT_EQ(AssetLoader::LoadAssetAsync<Settings>("Colours/none").WaitForCompletion(), nullptr);
    EXPECT_EQ(AssetLoader::LoadAssetAsync<TextAsset>("Colours/teal").Status(), OperationStatus::Failed);

    AssetCatalog::Clear();
    // Clear removes families as well as single addresses.
    EXPECT_FALSE(AssetCatalog::Contains("Colours/teal"));
}

TEST_F(AssetLoaderTest, TheSameKeyLoadedTwiceSharesOneAssetUntilBothHandlesAreReleased) {
    RegisterSettings("Configs/Shop", "red");
    const auto first = AssetLoader::LoadAssetAsync<Settings>("Configs/Shop");
    const auto second = AssetLoader::LoadAssetAsync<Settings>("Configs/Shop");
    RunFrame();
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(made, 1);
    // One asset was made, but each handle holds its own reference to it.
    EXPECT_EQ(AssetCatalog::ReferenceCount("Configs/Shop"), 2);

    AssetLoader::Release(first);
    // One reference is left after the first Release, so the asset stays; the second takes the
    // count to 0 and unloads it.
    EXPECT_TRUE(AssetCatalog::IsLoaded("Configs/Shop"));
    AssetLoader::Release(second);
    EXPECT_FALSE(AssetCatalog::IsLoaded("Configs/Shop"));

    const auto again = AssetLoader::LoadAssetAsync<Settings>("Configs/Shop");
    again.WaitForCompletion();
    EXPECT_EQ(made, 2);  // a fresh asset after everything was given back
}

TEST_F(AssetLoaderTest, ReleasingTwiceIsIgnoredWithAWarning) {
    RegisterSettings("Configs/Shop", "red");
    const auto first = AssetLoader::LoadAssetAsync<Settings>("Configs/Shop");
    const auto second = AssetLoader::LoadAssetAsync<Settings>("Configs/Shop");
    RunFrame();
    AssetLoader::Release(first);
    // The repeated Release must not take away the reference that belongs to the other handle, or
    // the asset would be unloaded under it.
    AssetLoader::Release(first);
    EXPECT_EQ(AssetCatalog::ReferenceCount("Configs/Shop"), 1);
    EXPECT_EQ(Logs().Count(Engine::LogType::Warning, "released twice"), 1);
    AssetLoader::Release(second);
}

TEST_F(AssetLoaderTest, AHandleReleasedBeforeItFinishesHoldsNothing) {
    RegisterSettings("Configs/Shop", "red");
    const auto handle = AssetLoader::LoadAssetAsync<Settings>("Configs/Shop");
    // The operation is still pending here. It runs to its end in the next frame but must not leave
    // a reference behind that nobody would give back.
    AssetLoader::Release(handle);
    RunFrame();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(AssetCatalog::ReferenceCount("Configs/Shop"), 0);
}

TEST_F(AssetLoaderTest, ContentFilesLoadByTheirRelativePath) {
    std::filesystem::create_directories(ContentDir() / "UIRoots");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the loader reads it.
    std::ofstream(ContentDir() / "UIRoots" / "_empty.txt") << "placeholder";
    // The key is the path below the content folder, with forward slashes and the extension; no
    // registration is needed.
    EXPECT_TRUE(AssetCatalog::Contains("UIRoots/_empty.txt"));
    const auto handle = AssetLoader::LoadAssetAsync<TextAsset>("UIRoots/_empty.txt");
    // The file may be read by a worker, so a single RunFrame might come too early.
    PumpUntilDone(handle);
    ASSERT_EQ(handle.Status(), OperationStatus::Succeeded);
    EXPECT_EQ(handle.Result()->Text(), "placeholder");

    const auto waited = AssetLoader::LoadAssetAsync<TextAsset>("UIRoots/_empty.txt");
    // The first handle has not been released, so waiting on a second one gives the same object.
    EXPECT_EQ(waited.WaitForCompletion(), handle.Result());
    // A key must not lead out of the content folder.
    EXPECT_FALSE(AssetCatalog::Contains("../outside.txt"));
}

TEST_F(AssetLoaderTest, BuildResourcesGoThroughTheSameLoader) {
    // These two are registered with Engine::Resources and not with the catalog, yet the loader
    // finds them and the catalog counts their references.
    Engine::Resources::RegisterTemplate(
        "Prefabs/GenericPopup", [](GameObject& root) { GameObject::Create("Title", &root.GetTransform()); });
    Engine::Resources::RegisterAsset<Settings>("SpriteCatalogs/MiscSpriteCatalog",
                                               [] { return std::make_shared<Settings>(Settings{"misc"}); });
    const auto popup = AssetLoader::LoadAssetAsync<GameObject>("Prefabs/GenericPopup");
    const auto catalog = AssetLoader::LoadAssetAsync<Settings>("SpriteCatalogs/MiscSpriteCatalog");
    RunFrame();
    ASSERT_NE(popup.Result(), nullptr);
    // The loaded template takes its name from the last part of the key.
    EXPECT_EQ(popup.Result()->Name(), "GenericPopup");
    EXPECT_EQ(catalog.Result()->colour, "misc");
    EXPECT_EQ(AssetCatalog::ReferenceCount("Prefabs/GenericPopup"), 1);
}

TEST_F(AssetLoaderTest, InstantiateMakesACopyUnderTheParentAndReleaseInstanceDestroysIt) {
    AssetCatalog::RegisterTemplate(
        "UIRoots/ShopUIRoot", [](GameObject& root) { GameObject::Create("Content", &root.GetTransform()); });
    GameObject* canvas = GameObject::Create("Canvas");
    // The template was registered without .prefab; the loader accepts the key with it, and the
    // reference is counted under the address without it.
    const auto handle = AssetLoader::InstantiateAsync("UIRoots/ShopUIRoot.prefab", &canvas->GetTransform());
    RunFrame();
    ASSERT_EQ(handle.Status(), OperationStatus::Succeeded);
    GameObject* shop = handle.Result();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetTransform().Parent(), &canvas->GetTransform());
    EXPECT_NE(shop->GetTransform().Find("Content"), nullptr);
    EXPECT_EQ(AssetCatalog::ReferenceCount("UIRoots/ShopUIRoot"), 1);

    // The ObjectRef can still be asked after the copy is gone, when the raw pointer must no longer
    // be used.
    const Engine::ObjectRef<GameObject> ref(shop);
    EXPECT_TRUE(AssetLoader::ReleaseInstance(shop));
    // The checks below come after a frame, because the copy need not be gone as soon as
    // ReleaseInstance returns.
    RunFrame();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(AssetCatalog::ReferenceCount("UIRoots/ShopUIRoot"), 0);
    // The canvas was not made by the loader, so ReleaseInstance turns it down.
    EXPECT_FALSE(AssetLoader::ReleaseInstance(canvas));
}

TEST_F(AssetLoaderTest, ACopyDestroyedElsewhereIsReleasedThroughItsHandle) {
    AssetCatalog::RegisterTemplate("UIRoots/ShopUIRoot", [](GameObject&) {});
    const auto handle = AssetLoader::InstantiateAsync("UIRoots/ShopUIRoot");
    GameObject* shop = handle.WaitForCompletion();
    ASSERT_NE(shop, nullptr);
    Engine::Object::DestroyImmediate(shop);
    EXPECT_FALSE(AssetLoader::ReleaseInstance(shop));
    // Destroying a copy does not give back its reference; that takes a Release of the handle that
    // made it.
    EXPECT_EQ(AssetCatalog::ReferenceCount("UIRoots/ShopUIRoot"), 1);
    AssetLoader::Release(handle);
    EXPECT_EQ(AssetCatalog::ReferenceCount("UIRoots/ShopUIRoot"), 0);
}

TEST_F(AssetLoaderTest, InstantiatingUnderAParentDestroyedMeanwhileFails) {
    AssetCatalog::RegisterTemplate("UIRoots/ShopUIRoot", [](GameObject&) {});
    GameObject* canvas = GameObject::Create("Canvas");
    const auto handle = AssetLoader::InstantiateAsync("UIRoots/ShopUIRoot", &canvas->GetTransform());
    // The parent goes away between the request and the frame that would make the copy. The
    // operation then fails, and it must not keep a reference to the template.
    Engine::Object::DestroyImmediate(canvas);
    RunFrame();
    EXPECT_EQ(handle.Status(), OperationStatus::Failed);
    EXPECT_EQ(AssetCatalog::ReferenceCount("UIRoots/ShopUIRoot"), 0);
}

TEST_F(AssetLoaderTest, InstantiatingAnUnknownKeyFails) {
    const auto handle = AssetLoader::InstantiateAsync("UIRoots/Nothing");
    EXPECT_EQ(handle.Status(), OperationStatus::Failed);
    EXPECT_NE(handle.Error().find("UIRoots/Nothing"), std::string::npos);
}

TEST_F(AssetLoaderTest, LabelsCombineByMergeMode) {
    // The assets share one label and have one of their own each, so the merge modes can be told
    // apart by the colours they return.
    RegisterSettings("Content/Settings_A", "blue", {{"Settings", "VariantA"}});
    RegisterSettings("Content/Settings_B", "green", {{"Settings", "VariantB"}});
    auto colours = [&](std::vector<std::string> keys, MergeMode mode) {
        const auto handle = AssetLoader::LoadAssetsAsync<Settings>(std::move(keys), mode);
        std::vector<std::string> result;
        for (const auto& settings : handle.WaitForCompletion()) {
            result.push_back(settings->colour);
        }
        // The colours have been copied out by now, so the returned list does not depend on the
        // assets staying loaded.
        AssetLoader::Release(handle);
        return result;
    };
    // Settings matches both assets and VariantB only the second, so green is what they have in
    // common.
    EXPECT_EQ(colours({"Settings", "VariantB"}, MergeMode::Intersection), std::vector<std::string>{"green"});
    EXPECT_EQ(colours({"VariantA", "VariantB"}, MergeMode::Union),
              (std::vector<std::string>{"blue", "green"}));
    // UseFirst takes the first key that matches something: Nothing matches no asset, so VariantB
    // decides.
    EXPECT_EQ(colours({"Nothing", "VariantB"}, MergeMode::UseFirst), std::vector<std::string>{"green"});
    const auto none =
        AssetLoader::LoadAssetsAsync<Settings>({"VariantA", "VariantB"}, MergeMode::Intersection);
    // No asset carries both labels, and an empty match counts as a failure and not as an empty
    // list.
    EXPECT_EQ(none.Status(), OperationStatus::Failed);
}

TEST_F(AssetLoaderTest, AwaitingAHandleGivesItsResult) {
    RegisterSettings("Configs/Shop", "red");
    std::string seen;
    // The coroutine reaches its captures through this lambda object, so flow has to stay alive
    // until the task is finished.
    auto flow = [&]() -> Async::Task<> {
        const std::shared_ptr<Settings> settings =
            co_await AssetLoader::LoadAssetAsync<Settings>("Configs/Shop");
        seen = settings ? settings->colour : "none";
        // Awaiting a failed handle gives null and does not throw, so the flow carries on to its
        // end.
        const std::shared_ptr<Settings> missing =
            co_await AssetLoader::LoadAssetAsync<Settings>("Configs/Gone");
        seen += missing ? "!" : "+none";
    };
    const Async::Task<> run = flow();
    // One frame is enough: it completes the first load, and the unknown key has already failed by
    // the time it is awaited.
    RunFrame();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(seen, "red+none");
}

TEST_F(AssetLoaderTest, InitialisationCompletesOnTheNextFrameOnce) {
    const auto first = AssetLoader::InitializeAsync();
    EXPECT_FALSE(first.IsDone());
    RunFrame();
    EXPECT_EQ(first.Status(), OperationStatus::Succeeded);
    // Once initialisation has succeeded, a further call is done at once and needs no frame.
    EXPECT_TRUE(AssetLoader::InitializeAsync().IsDone());
}

}  // namespace
}  // namespace Platform::Assets
