/*
 * Sets up everything an item screen needs to run in a test, with the real ItemsController and
 * screen stack on top of fakes for saves, balances, sources, input and blocking. A test adds items
 * and adjusts the fakes, calls Start() once, then opens a screen with Open() and checks the stack,
 * the log or the fakes. Start() publishes the settings, sprite catalogues and balances through the
 * global RootContext and hands the rest to the controller directly. Because much of this state is
 * global, TearDown() undoes it in a fixed order.
 */
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ItemUITestSupport.h"
#include "ItemsTestSupport.h"
#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/Event.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Quillmoor/GameSave/IItemDiscoverySaveReadonly.h"
#include "Quillmoor/Items/DefaultItemMergeOutputStrategy.h"
#include "Quillmoor/Items/IItemSourceInfoController.h"
#include "Quillmoor/Items/IItemsAnalyticsController.h"
#include "Quillmoor/Items/ItemCreatorNextLevelInfoController.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Items/ItemsController.h"
#include "Quillmoor/Items/UI/ItemInfoUITemplates.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Quillmoor/UI/Core/UIRootProvider.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/FakeUIBlockController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Items::Tests {

using Log = std::vector<std::string>;

using Quillmoor::Testing::FakeBackButtonInput;

// Passes the star level event on and swallows the two backpack events. The callback runs inside
// the send call, so it can look at the state of the game at that very moment. It must not be
// empty, since calling an empty std::function throws.
class RecordingItemsAnalytics final : public IItemsAnalyticsController {
public:
    explicit RecordingItemsAnalytics(std::function<void()> onStarLevel)
        : onStarLevel_(std::move(onStarLevel)) {}
    void SendBackpackPackAction(const std::string& /*itemID*/) override {}
    void SendBackpackUnpackAction(const std::string& /*itemID*/) override {}
    void SendItemStarLevelFeatureUnlocked() override { onStarLevel_(); }

private:
    std::function<void()> onStarLevel_;
};

// Gives the same prepared list for whatever id is asked, and keeps the ids in order of asking,
// repeats included, so a test can check which items were looked up.
class FixedSources final : public IItemSourceInfoController {
public:
    std::vector<std::shared_ptr<const Gameplay::Data::IItemData>> sources;
    std::vector<std::string> asked;
    std::vector<std::shared_ptr<const Gameplay::Data::IItemData>> GetItemSources(
        std::string_view itemID) override {
        asked.emplace_back(itemID);
        return sources;
    }
};

// One number stands behind both GetCoins() and the code "SC", so the two cannot disagree; other
// codes, "HC" among them, answer 0. The field is read on each call, so a test may change it while
// a screen is open.
class FakeBalances final : public PlayerResources::IPlayerResourceProvider {
public:
    int32_t coins = 0;
    [[nodiscard]] int32_t GetResourcesByCode(std::string_view code) const override {
        return code == "SC" ? coins : 0;
    }
    [[nodiscard]] int32_t GetCoins() const override { return coins; }
    [[nodiscard]] int32_t GetGems() const override { return 0; }
    [[nodiscard]] int32_t GetEnergy() const override { return 0; }
    [[nodiscard]] int32_t GetMaxEnergy() const override { return 0; }
    [[nodiscard]] int32_t GetExperience() const override { return 0; }
};

// The item screens shown through the real screen controller and templates, on a game context of the
// items defined before Start(): a catalog picture "ItemSprites/<id>" for each (unless `withoutSprite`),
// the resource catalog's "SC" and "HC", a chain term for "Tool" and the screens' own terms.
class ItemScreensFixture : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Emptied before anything is registered, so assets left by an earlier test cannot mix with
        // these.
        Platform::Assets::AssetCatalog::Clear();
        ItemSpriteCatalog::RegisterSpriteAssets();
        Platform::Assets::AssetCatalog::RegisterText("UIRoots/_empty.txt", "");
        UI::ItemInfoUITemplates::Register();
        // Collects failures of tasks that nobody awaits, which would otherwise not reach the test.
        // An exception_ptr cannot be read directly, so it is thrown again to get at its text.
        Platform::Async::SetUnobservedExceptionHandler([this](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                unobserved.emplace_back(e.what());
            }
        });
        AddTerms("Items/Tool/Tool1/Name,Text,,Small Hammer\n");
    }

    // Cancels first and lets three frames pass, so a popup that is still open can wind down while
    // the controller and the stack exist. Then the objects go in the reverse of the order in which
    // Start() made them. The null checks cover tests that never called Start().
    void TearDown() override {
        cts.Cancel();
        RunFrames(3);
        if (controller) {
            controller->Dispose();
        }
        uiRoots.reset();
        if (provider) {
            provider->Dispose();
        }
        if (backButton) {
            backButton->Dispose();
        }
        for (const auto& terms : terms_) {
            Platform::Localization::LocalizationManager::RemoveSource(terms);
        }
        // Replaces the container with an empty one, so the global context no longer holds this
        // test's objects.
        Root::RootContext::SetContainer(Platform::Di::Container::Create());
        // The handler captured this fixture and must be gone before the fixture is.
        Platform::Async::SetUnobservedExceptionHandler({});
        UiFixture::TearDown();
        Platform::Assets::AssetCatalog::Clear();
        Platform::Engine::Resources::Clear();
    }

    // Returns the same pointer so that a test can define and keep an item in one line. Items
    // belong before Start(), which walks the list to build the sprite map; one added later has no
    // picture entry.
    ItemPtr Add(ItemPtr item) {
        items.push_back(item);
        return item;
    }

    // Builds the context over the items added so far.
    void Start() {
        settings = std::make_shared<ItemSettingsAggregate>(items);
        // Taken at this moment, so a test that swaps saves->save has to do so before Start().
        discovery->save = saves->save;
        auto catalog = std::make_shared<ItemSpriteCatalog>();
        for (const auto& item : items) {
            // An excluded item gets no entry at all, as opposed to an entry that points to a
            // missing picture.
            if (!withoutSprite.contains(item->ID())) {
                catalog->ItemIDToSpriteAddressMap.push_back({item->ID(), "ItemSprites/" + item->ID()});
            }
        }
        auto resources =
            Quillmoor::UI::SpriteCatalog::Create({{"SC", Platform::Ui::Sprite::Create("Resources/Coins")},
                                                  {"HC", Platform::Ui::Sprite::Create("Resources/Gems")}});
        auto container = Platform::Di::Container::Create();
        container->Bind<IItemSettingsAggregate>().FromInstance(settings);
        // Both sprite catalogues are bound under an id, so whoever resolves them has to ask with
        // the same id.
        container->Bind<ItemSpriteCatalog>()
            .WithId(Quillmoor::UI::SpriteCatalogInstaller::ItemSpriteCatalog)
            .FromInstance(catalog);
        container->Bind<Quillmoor::UI::SpriteCatalog>()
            .WithId(Quillmoor::UI::SpriteCatalogInstaller::ResourceSpriteCatalog)
            .FromInstance(resources);
        container->Bind<PlayerResources::IPlayerResourceProvider>().FromInstance(balances);
        // Published before the controllers are built, so any of them may already resolve from it
        // while being constructed.
        Root::RootContext::SetContainer(container);

        input_ = std::make_shared<FakeBackButtonInput>();
        backButton = std::make_shared<AndroidBackButton::AndroidBackButtonController>(input_);
        backButton->Initialize();
        blocks = std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
        provider = std::make_shared<Tarnwick::UI::UIRootProvider>();
        provider->Initialize();
        uiRoots = std::make_shared<Tarnwick::UI::UIRootController>(provider, backButton, blocks);
        // Three collaborators are passed as null. A test that leads into code using one of them
        // has to supply it here first.
        controller = std::make_shared<ItemsController>(
            std::make_shared<RecordingItemsAnalytics>([this] {
                // Built when the event is sent, not when the test looks, so the entry records the
                // order of the two steps: "analytics, seen saved" means the tutorial flag was in
                // the save before the event went out.
                log.push_back(std::string("analytics, seen ") + (SeenIntro() ? "saved" : "not saved"));
            }),
            uiRoots, discovery, nullptr, settings, saves, nullptr, nullptr,
            std::make_shared<DefaultItemMergeOutputStrategy>(settings),
            std::make_shared<ItemCreatorNextLevelInfoController>(settings), sources);
    }

    [[nodiscard]] bool SeenIntro() const {
        // A save without a discovery part counts as not having seen the tutorial.
        const auto save = saves->GetReadOnlySave()->DiscoverySave().GetOrElse(nullptr);
        return save != nullptr && save->HasSeenStarLevelIntroTutorial();
    }

    // Runs frames until `done` holds; fails the test after `maxFrames`.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 200) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        // With the default of 200, it is tested up to 201 times around 200 frames. A timeout
        // records a failure and returns, so the calling test carries on from there.
        for (int frame = 0; !done(); ++frame) {
            if (frame >= maxFrames) {
                ADD_FAILURE() << "condition not reached within " << maxFrames << " frames";
                return;
            }
            RunFrame();
        }
    }

    // The root type names on the screen stack, bottom first.
    [[nodiscard]] std::vector<std::string> Screens() const {
        std::vector<std::string> names;
        for (const auto& entry : uiRoots->Stack()) {
            names.push_back(
                dynamic_cast<const Platform::Engine::Component&>(entry->Item()).GetGameObject().Name());
        }
        return names;
    }
    // Needs a screen on the stack, as back() on an empty one is undefined. A top screen of another
    // type makes the reference cast throw std::bad_cast, which ends the test.
    template <class TRoot>
    [[nodiscard]] TRoot& Top() const {
        return dynamic_cast<TRoot&>(uiRoots->Stack().back()->Item());
    }
    // Shows the item's screen and waits until it takes taps.
    template <class TRoot>
    TRoot& Open(const ItemPtr& item) {
        // The task is kept in a member because the screen stays open after this returns. It
        // carries the fixture's token, which is how TearDown() closes it.
        popup = controller->ShowItemInfoPopup(item, cts.Token());
        WaitForIdle<TRoot>();
        return Top<TRoot>();
    }
    // Until the top screen takes taps.
    template <class TRoot>
    void WaitForIdle() {
        // An empty stack, another screen on top or a handle that is not there yet all mean "keep
        // waiting". That is why this casts a pointer, which gives null, where Top() casts a
        // reference.
        RunUntil([this] {
            if (uiRoots->Stack().empty()) {
                return false;
            }
            auto* root = dynamic_cast<TRoot*>(&uiRoots->Stack().back()->Item());
            return root != nullptr && root->UIHandle() && root->UIHandle()->OnEnterIdle().IsCompleted();
        });
        LayOut();
    }
    // Goes straight to the back button controller and not through the fake input, so it takes
    // effect without waiting for a frame. Requires Start().
    void PressBack() { backButton->HandleAndroidBackButtonPressed(); }

    // English rows "Key,Type,Desc,Text".
    void AddTerms(const std::string& rows) {
        auto terms = std::make_shared<Platform::Localization::LanguageSource>();
        // A failed assertion here leaves just this helper, before the table is added, and the test
        // goes on with the failure recorded.
        ASSERT_TRUE(terms->ImportCsv("Key,Type,Desc,English [en]\n" + rows));
        Platform::Localization::LocalizationManager::AddSource(terms);
        // Remembered so that TearDown() can take exactly these tables out of the global manager.
        terms_.push_back(terms);
    }

    std::vector<std::shared_ptr<Gameplay::Data::ItemData>> items;
    // Read by Start(), so ids have to be put in before it.
    std::set<std::string> withoutSprite;
    Log log;
    std::vector<std::string> unobserved;
    // These four fakes exist from construction, so a test can prepare them before Start(). The
    // pointers from settings to controller stay null until Start() fills them.
    std::shared_ptr<FakeDiscovery> discovery = std::make_shared<FakeDiscovery>();
    std::shared_ptr<FixedSources> sources = std::make_shared<FixedSources>();
    std::shared_ptr<MemorySaveController> saves = std::make_shared<MemorySaveController>();
    std::shared_ptr<FakeBalances> balances = std::make_shared<FakeBalances>();
    std::shared_ptr<ItemSettingsAggregate> settings;
    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks;
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
    std::shared_ptr<Tarnwick::UI::UIRootProvider> provider;
    std::shared_ptr<Tarnwick::UI::UIRootController> uiRoots;
    std::shared_ptr<ItemsController> controller;
    Platform::Async::CancellationTokenSource cts;
    Platform::Async::Task<> popup;

private:
    std::vector<std::shared_ptr<Platform::Localization::LanguageSource>> terms_;
    std::shared_ptr<FakeBackButtonInput> input_;
};

}  // namespace Tarnwick::Quillmoor::Items::Tests
