/*
 * Opens the real shop page through the real screen framework without a display and checks what it
 * shows and how it ends. A test lays out sections with Section(), may adjust their configs or the
 * world's rows, and then calls Open(), which rebuilds the world, wires a controller and a handle,
 * and waits until the page has entered. From then on clicks, signals and changed units act on the
 * page, and the checks read the scene by path relative to its scrolling content. The product
 * popup, the dynamic bundles, the input blocker and the back key are fakes, so the tests decide
 * what these answer. TearDown() first cancels the pages that are still open and then takes the
 * framework down in reverse order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ShopPurchaseTestSupport.h"
#include "../ShopTestSupport.h"
#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "QuillCheatsBuild.h"
#include "Quillmoor/Advertisement/AdConfig.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Bundle/BundleExpiredSignal.h"
#include "Quillmoor/Bundle/NewBundleUnlockedSignal.h"
#include "Quillmoor/DynamicBundles/DynamicBundle.h"
#include "Quillmoor/DynamicBundles/DynamicBundleSave.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlePresenter.h"
#include "Quillmoor/GameSave/ShopSave.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Shop/ShopController.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopFocusCategorySignal.h"
#include "Quillmoor/Shop/ShopManager.h"
#include "Quillmoor/Shop/ShopSectionCategoryFilter.h"
#include "Quillmoor/Shop/UI/ShopCategoryTitlePresenter.h"
#include "Quillmoor/Shop/UI/ShopUIRoot.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Quillmoor/UI/Core/UIRootProvider.h"
#include "Support/FakeBackButtonInput.h"
#include "Support/FakeDynamicBundles.h"
#include "Support/FakeUIBlockController.h"
#include "Support/ShopFlowStub.h"
#include "Support/UiFixture.h"
#if QUILL_CHEATS_ENABLED()
#include "Quillmoor/Cheats/CheatPresenter.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#endif

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::Engine::GameObject;
using UnitPtr = std::shared_ptr<ShopDataVariables>;

// Path to the scrolling content, which Node() puts in front of its relative names. A renamed
// object along this path makes every lookup come back empty.
constexpr const char* Page = "ShopUIRoot.prefab(Clone)/Content/ShopScrollView/Viewport/Content";
constexpr int64_t Noon = 1741608000;  // 2025-03-10 12:00 UTC, the shop world's clock

using BackKey = Tarnwick::Quillmoor::Testing::FakeBackButtonInput;

// The product popup as the test answers it.
class PageFlow final : public Quillmoor::Testing::ShopFlowStub {
public:
    // Notes the unit and answers immediately, so the page goes on as if the player had closed the
    // popup at once. With `buys` true the answer means a purchase was made; the fake itself
    // changes neither stock nor save.
    Platform::Async::Task<bool> ShowProductUI(UnitPtr unit, Platform::Async::CancellationToken) override {
        shown.push_back(unit);
        return Platform::Async::Task<bool>::FromResult(buys);
    }
    std::vector<UnitPtr> shown;
    bool buys = true;
};

// An active dynamic bundle of that id.
std::shared_ptr<const DynamicBundles::IDynamicBundle> Offer(const std::string& id) {
    // The active flag lives in the saved entry and the id in both parts, so entry and definition
    // have to be given the same id.
    auto entry = std::make_shared<DynamicBundles::DynamicBundleSave>(id);
    entry->SetIsActive(true);
    DynamicBundles::DynamicBundleDataConfig definition;
    definition.Identifier = id;
    return std::make_shared<DynamicBundles::DynamicBundle>(std::move(entry), std::move(definition));
}

// Extends the shared helper of the same name, which is why that one is called with its namespace.
// The defaults give an unlimited unit with no stock figure; Unit("Tool", "SC", 5, 5, 3, false) has
// a count of 5, 3 of them remaining, and can sell out.
UnitPtr Unit(const std::string& name, const std::string& code, float price, int32_t count = 0,
             int32_t remaining = 0, bool infinite = true) {
    auto unit = Testing::Unit(name, code, price);
    unit->itemDataName = name;
    unit->itemCount = count;
    unit->itemsRemaining = remaining;
    unit->IsInfinite = infinite;
    return unit;
}

// The real shop page in the real screen framework, headless, over a shop world whose sections the test
// lays out; the product popup, the dynamic bundles and the back key are fakes.
class ShopPageTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The world adds its own terms while the fixture is being constructed, so this reset comes
        // after them and before terms_ is registered.
        Platform::Localization::LocalizationManager::Reset();
        // The placeholders are filled in by the page: a stock of 3 reads "3 left", and one hour to
        // the end of a section reads "Ends in 01:00:00".
        terms_->ImportCsv(
            "Key,Type,Desc,English [en]\n"
            "Popups/Shop/Free,Text,,Free\n"
            "Popups/Shop/Stock,Text,,{[AMOUNT]} left\n"
            "Popups/Shop/EndsIn,Text,,Ends in {[HH]}:{[MM]}:{[SS]}\n"
            "Popups/Shop/RefreshIn,Text,,New in {[HH]}:{[MM]}:{[SS]}\n"
            "T/Title,Text,,A title\n");
        Platform::Localization::LocalizationManager::AddSource(terms_);
        Platform::Assets::AssetCatalog::RegisterText("UIRoots/_empty.txt", "");
        ShopUIRoot::RegisterTemplate();
        world.saves->save->SetShopSave(std::make_shared<GameSave::ShopSave>());

        manager = &GameObject::Create("Shop")->AddComponent<ShopManager>();
        // The catalog is handed over still empty; Section() adds a sprite for each unit later
        // through the shared pointer.
        manager->ShopSpriteCatalog = sprites;
        // Open() passes this same bus to the page handle, so the signals have to be declared
        // before a page is opened.
        auto& bus = *world.container->Resolve<Platform::Di::SignalBus>();
        bus.DeclareSignal<ShopFocusCategorySignal>();
        bus.DeclareSignal<Bundle::BundleExpiredSignal>();
        bus.DeclareSignal<Bundle::NewBundleUnlockedSignal>();

        backButton = std::make_shared<AndroidBackButton::AndroidBackButtonController>(backKey_);
        backButton->Initialize();
        provider = std::make_shared<Tarnwick::UI::UIRootProvider>();
        provider->Initialize();
        // Comes last because it takes both the provider and the back button controller, which are
        // initialized by then.
        controller = std::make_shared<Tarnwick::UI::UIRootController>(provider, backButton, blocks);
    }

    void TearDown() override {
        // Cancelling comes first, and a few frames follow, so that an open page can finish its
        // waits while the controller and provider still exist.
        cts.Cancel();
        RunFrames(3);
        // Released before the provider and the back button are disposed, since it was built on
        // both of them.
        controller.reset();
        provider->Dispose();
        backButton->Dispose();
        Platform::Localization::LocalizationManager::RemoveSource(terms_);
        UiFixture::TearDown();
        Platform::Assets::AssetCatalog::Clear();
        Platform::Engine::Resources::Clear();
    }

    // A section config in the table and, unless `live` is false, its live section with these units, kept in
    // the shop's order (descending SortOrder).
    std::shared_ptr<ShopSection> Section(const std::string& id, int32_t sortOrder, std::vector<UnitPtr> units,
                                         bool header = true, bool live = true) {
        // The config is shared between the table and the live section, so a later change through
        // configs.back() reaches both. Open() copies the table from `configs`, so sections meant
        // to be in it must be added before the page is opened.
        auto config = Testing::SectionRow(id);
        config->SetSortOrder(sortOrder);
        config->SetIsVisibleInShop(true);
        // Without a header the text id stays unset, which is how a test gets a section that has no
        // title.
        if (header) {
            config->SetHeaderTextID(std::string("T/Title"));
        }
        configs.push_back(config);
        auto section = std::make_shared<ShopSection>(config, world.time->CurrentUtc());
        section->Units() = std::move(units);
        for (const auto& unit : section->Units()) {
            // Each unit gets a picture under its shop data name, also when the section is not live
            // yet, so one placed later finds its sprite too.
            sprites->Add(unit->shopDataName, Platform::Ui::Sprite::Create("Shop/" + unit->shopDataName));
        }
        // A section that is not live is still in the config table; the caller keeps the returned
        // pointer and can hand it to Place() when it is due.
        if (live) {
            Place(section);
        }
        return section;
    }
    void Place(const std::shared_ptr<ShopSection>& section) {
        auto& sections = world.model->Definition()->Sections();
        sections.push_back(section);
        // Sorts the highest order first: orders 3, 1, 2 end up as 3, 2, 1. The sort is stable, so
        // sections with equal orders stay in the order they were added.
        std::stable_sort(sections.begin(), sections.end(), [](const auto& a, const auto& b) {
            return a->Config().SortOrder() > b->Config().SortOrder();
        });
    }

    std::shared_ptr<ShopUIHandle> Open(Tarnwick::Common::Option<std::string> target = {}) {
        // Takes in the rows and ad configs the test has set. It must come before the controller is
        // made, because it replaces the shop objects passed on below, while the model with its
        // sections is kept.
        world.Build();
        // The page's sections come from `configs`; the world's own `sections` list stays empty in
        // these tests. The controller and the category filter get the same table.
        const ShopSectionTable table =
            std::vector<std::shared_ptr<const IShopSectionConfig>>(configs.begin(), configs.end());
        shopController = std::make_shared<ShopController>(
            ShopController::Dependencies{world.shop,
                                         world.model,
                                         world.store,
                                         world.factory,
                                         world.items,
                                         world.saves,
                                         world.time,
                                         std::make_shared<Testing::NoAdLimits>(),
                                         table,
                                         {},
                                         world.config,
                                         world.sectionsController});
        // A new container for each opening, so the bindings of one page do not collide with those
        // of the next when a test opens the shop twice.
        auto container = Platform::Di::Container::Create();
        container->Bind<ShopAggregate>().FromInstance(world.shop);
        container->Bind<IShopFlowController>().FromInstance(flow);
        container->Bind<ShopController>().FromInstance(shopController);
        auto handle = std::make_shared<ShopUIHandle>(
            shopController, manager, container, nullptr, dynamicBundles, world.time, world.shop, target,
            world.container->Resolve<Platform::Di::SignalBus>(), blocks,
            std::make_shared<ShopSectionCategoryFilter>(table));
        controller->ShowUI<ShopUIRoot>(handle, cts.Token(), {}, true);
        // Waits until the page has finished entering; before that, clicks and lookups could meet a
        // page that is only partly built.
        RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); });
        return handle;
    }

    void RunUntil(const std::function<bool()>& done, int maxFrames = 300) {
        // The condition is checked before each frame, so one that already holds costs no frame,
        // and at most maxFrames frames are run.
        for (int frames = 0; !done(); ++frames) {
            if (frames >= maxFrames) {
                // Records a failure without throwing, so the caller carries on after a timeout and
                // its own checks may fail as well.
                ADD_FAILURE() << "condition not reached within " << maxFrames << " frames";
                return;
            }
            RunFrame();
        }
    }
    // The names of the page's content children, top down.
    [[nodiscard]] static std::vector<std::string> Children() {
        std::vector<std::string> names;
        // Works only while a page is open, because the result of the search is used without a null
        // check. Switched-off children are listed too, such as the folded CheatCollection.
        const auto& content = Platform::Ui::UiPath::Find(Page)->GetTransform();
        for (int index = 0; index < content.ChildCount(); ++index) {
            names.push_back(content.GetChild(index)->GetGameObject().Name());
        }
        return names;
    }
    // An empty relative name leads to the content object itself, which the scrolling test uses to
    // climb up to the scroll view.
    [[nodiscard]] static GameObject* Node(const std::string& relative) {
        return Platform::Ui::UiPath::Find(std::string(Page) + "/" + relative);
    }
    // False both for a missing node and for one that is off, itself or through a parent. Where the
    // difference matters, tests compare Node() with null instead.
    [[nodiscard]] static bool Shown(const std::string& relative) {
        const GameObject* node = Node(relative);
        return node != nullptr && node->ActiveInHierarchy();
    }
    [[nodiscard]] static std::string TextOf(const std::string& relative) {
        const GameObject* node = Node(relative);
        const auto* text = node != nullptr ? node->GetComponent<Platform::Ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // A title is not a child of its section but a sibling placed above it, named after the section
    // with " Title" added.
    [[nodiscard]] static ShopCategoryTitlePresenter* TitleOf(const std::string& section) {
        GameObject* node = Node(section + " Title");
        return node != nullptr ? node->GetComponent<ShopCategoryTitlePresenter>() : nullptr;
    }

    Testing::ShopWorld world;
    std::vector<std::shared_ptr<ShopSectionConfig>> configs;
    std::shared_ptr<ShopController> shopController;
    std::shared_ptr<PageFlow> flow = std::make_shared<PageFlow>();
    std::shared_ptr<Quillmoor::Testing::FakeDynamicBundles> dynamicBundles =
        std::make_shared<Quillmoor::Testing::FakeDynamicBundles>();
    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks =
        std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
    std::shared_ptr<UI::SpriteCatalog> sprites = UI::SpriteCatalog::Create();
    // Owned by its game object, not by the fixture.
    ShopManager* manager = nullptr;
    std::shared_ptr<AndroidBackButton::AndroidBackButtonController> backButton;
    std::shared_ptr<Tarnwick::UI::UIRootProvider> provider;
    std::shared_ptr<Tarnwick::UI::UIRootController> controller;
    // One source for every page the test opens; TearDown() cancels it.
    Platform::Async::CancellationTokenSource cts;

private:
    std::shared_ptr<BackKey> backKey_ = std::make_shared<BackKey>();
    std::shared_ptr<Platform::Localization::LanguageSource> terms_ =
        std::make_shared<Platform::Localization::LanguageSource>();
};

TEST_F(ShopPageTest, SectionsStackByAscendingSortOrderBelowTheFixedChildrenEachTitleOverItsGrid) {
    // Added in the order 3, 1, 2, so the expected sequence cannot come about by plain insertion
    // order.
    Section("Third", 3, {Unit("C", "HC", 5)});
    Section("First", 1, {Unit("A", "HC", 5)});
    Section("Second", 2, {Unit("B", "HC", 5)});
    Section("Untitled", 4, {Unit("D", "HC", 5)}, false);
    Section("Hidden", 5, {Unit("E", "HC", 5)});
    // Changes the config after the section was made; since the config is shared, the live section
    // turns invisible as well.
    configs.back()->SetIsVisibleInShop(false);
    const auto late = Section("Late", 9, {Unit("F", "HC", 5)}, true, false);
    Open();

    // The three fixed children lead. Untitled adds a grid but no title, Hidden adds nothing
    // although it is live, and Late is missing because it is in the table but not yet in the
    // model.
    const std::vector<std::string> placed{"CheatTitle", "CheatCollection", "DynamicBundles", "First Title",
                                          "First",      "Second Title",    "Second",         "Third Title",
                                          "Third",      "Untitled"};
    EXPECT_EQ(Children(), placed);
#if QUILL_CHEATS_ENABLED()
    EXPECT_TRUE(Shown("CheatTitle")) << "the cheats build shows the panel's title";
#else
    EXPECT_FALSE(Shown("CheatTitle"));
#endif
    EXPECT_TRUE(Shown("First/A"));
    EXPECT_TRUE(Shown("Untitled/D")) << "a section without header text still shows its units";
    // The node must not exist at all; a merely switched-off one would not do.
    EXPECT_EQ(Node("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("E"), nullptr) << "a hidden section's unit gets no view";

    // A section that appears while the page is open goes to the top of the sections.
    Place(late);
    // Announces the change as the controller would, and the page answers within this call. Late
    // has order 9 and would come last in a fresh layout, yet on an open page it lands at index 3,
    // directly after the fixed children.
    shopController->OnShopUpdated().Invoke();
    const auto after = Children();
    // Guards the two index accesses that follow.
    ASSERT_GE(after.size(), 5U);
    EXPECT_EQ(after[3], "Late Title");
    EXPECT_EQ(after[4], "Late");
    EXPECT_TRUE(Shown("Late/F"));
}

TEST_F(ShopPageTest, TitlesTakeTheirIconTheirCountdownsAndTheRefreshHolderBySection) {
    Section("Coins", 1, {Unit("A", "HC", 5)});
    Section("gems", 2, {Unit("B", "HC", 5)});
    Section("Sale", 3, {Unit("C", "SC", 5)});
    // One hour after the world's clock, from which the page makes "Ends in 01:00:00".
    configs.back()->SetEndTime(Noon + 3600);
    Section("Daily", 4, {Unit("D", "SC", 5)});
    configs.back()->SetRefreshType(ShopSectionRefreshType::Daily);
    // The daily section's refresh comes from its creation; make it again with its config complete.
    world.model->Definition()->Sections().clear();
    // Each section is made again at noon from its finished config. For Daily, the next refresh
    // then lies 12 hours ahead at midnight UTC, hence "New in 12:00:00".
    for (const auto& config : configs) {
        auto section = std::make_shared<ShopSection>(config, world.time->CurrentUtc());
        section->Units() = {Unit(config->Identifier() + "Unit", "HC", 5)};
        sprites->Add(config->Identifier() + "Unit", Platform::Ui::Sprite::Create("Shop/Any"));
        Place(section);
    }
    Open();

    ASSERT_NE(TitleOf("Coins"), nullptr);
    const auto* coinIcon = TitleOf("Coins")->iconImage.Get();
    ASSERT_NE(coinIcon, nullptr);
    EXPECT_TRUE(coinIcon->GetGameObject().ActiveSelf());
    EXPECT_NE(coinIcon->GetSprite(), nullptr);
    const auto* gemIcon = TitleOf("gems")->iconImage.Get();
    EXPECT_TRUE(gemIcon->GetGameObject().ActiveSelf()) << "the gem icon, whatever the letter case";
    // Both titles have an icon, and the icons must differ, so a shared default picture would not
    // pass.
    EXPECT_NE(gemIcon->GetSprite(), coinIcon->GetSprite());

    auto* sale = TitleOf("Sale");
    ASSERT_NE(sale, nullptr);
    ASSERT_NE(sale->SectionEndTime.Get(), nullptr) << "a limited-time section gets the limited title";
    EXPECT_EQ(TextOf("Sale Title/SectionEndTime"), "Ends in 01:00:00");
    EXPECT_TRUE(sale->iconImage->GetGameObject().ActiveSelf()) << "a limited section shows its clock";
    // The end-time field belongs to the limited title; a daily section gets the ordinary title and
    // shows its countdown in the refresh holder.
    EXPECT_EQ(TitleOf("Daily")->SectionEndTime.Get(), nullptr);
    EXPECT_TRUE(Shown("Daily Title/RefreshHolder"));
    EXPECT_EQ(TextOf("Daily Title/RefreshHolder/RefreshInTime"), "New in 12:00:00");
    EXPECT_FALSE(Shown("Coins Title/RefreshHolder"));
}

TEST_F(ShopPageTest, AllDynamicBundlesFillTheSlotsInOrderAndTheRestIsTold) {
    Section("Coins", 1, {Unit("A", "HC", 5)});
    // Three offers meet two slots. The first two are shown in list order, and the third leads to a
    // single warning instead of replacing one of them.
    dynamicBundles->active = {Offer("one"), Offer("two"), Offer("three")};
    Open();
    EXPECT_TRUE(Shown("DynamicBundles/DynamicBundle1"));
    EXPECT_TRUE(Shown("DynamicBundles/DynamicBundle2"));
    EXPECT_EQ(Node("DynamicBundles/DynamicBundle2")
                  ->GetComponent<DynamicBundles::DynamicBundlePresenter>()
                  ->DisplayedBundle()
                  .GetOrElse(nullptr)
                  ->Identifier(),
              "two");
    EXPECT_EQ(
        Logs().Count(Platform::Engine::LogType::Warning,
                     "Unable to show all active bundles to the user: Not enough configured bundle slots "
                     "in the UI"),
        1);
}

TEST_F(ShopPageTest, OneDynamicBundleLeavesTheSecondSlotHidden) {
    Section("Coins", 1, {Unit("A", "HC", 5)});
    dynamicBundles->active = {Offer("one")};
    Open();
    EXPECT_TRUE(Shown("DynamicBundles/DynamicBundle1"));
    EXPECT_FALSE(Shown("DynamicBundles/DynamicBundle2"));
    // Searches for the beginning of the warning, so it would be found whatever follows; a single
    // offer fits and must not cause one.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "Unable to show all active bundles"), 0);
}

TEST_F(ShopPageTest, APurchaseInAClosingSectionEndsThePageWithTheUnit) {
    const auto deal = Unit("Deal", "HC", 5);
    Section("Deals", 1, {deal});
    // Set on the shared config before the page opens. This flag is what separates this case from
    // the next test, where the page stays after a purchase.
    configs.back()->SetCloseShopAfterPurchase(true);
    const auto handle = Open();
    ASSERT_TRUE(ClickPath(std::string(Page) + "/Deals/Deal"));
    // The popup fake reports a purchase, and the page then finishes with the very unit that was
    // tapped, compared by pointer.
    RunUntil([&] { return handle->OnResult().IsCompleted(); });
    ASSERT_EQ(flow->shown.size(), 1U);
    EXPECT_EQ(handle->OnResult().Result().BoughtShopDataVariables.GetOrElse(nullptr), deal);
}

TEST_F(ShopPageTest, APurchaseElsewhereRedrawsTheUnitAndThePageStays) {
    const auto tool = Unit("Tool", "SC", 5, 5, 3, false);
    Section("Tools", 1, {tool});
    const auto handle = Open();
    EXPECT_EQ(TextOf("Tools/Tool/ExtraInfo/Stock"), "3 left");
    ASSERT_TRUE(ClickPath(std::string(Page) + "/Tools/Tool"));
    // The popup fake leaves the stock alone, so the test lowers it from 3 to 2 and then reports
    // the purchase itself. Only in this order can the redraw triggered by the report pick up the
    // new number.
    tool->itemsRemaining = 2;
    manager->PurchaseComplete().Invoke({"Tool", "Tools"});
    RunFrames(5);
    EXPECT_EQ(flow->shown.size(), 1U);
    // The section does not ask for the shop to close after a purchase, so the result has to stay
    // open.
    EXPECT_FALSE(handle->OnResult().IsCompleted()) << "the page stays";
    EXPECT_EQ(TextOf("Tools/Tool/ExtraInfo/Stock"), "2 left");
    // The next wait takes the views again: a second tap opens the popup again.
    ASSERT_TRUE(ClickPath(std::string(Page) + "/Tools/Tool"));
    RunFrames(2);
    EXPECT_EQ(flow->shown.size(), 2U);
}

TEST_F(ShopPageTest, TheCloseButtonAndTheBackKeyEndThePageWithoutAUnit) {
    const struct {
        // Label that tells the two ways apart in a failure message.
        const char* name;
        std::function<void()> close;
    } ways[] = {{"close", [this] { ASSERT_TRUE(ClickPath("ShopUIRoot.prefab(Clone)/Content/CloseButton")); }},
                {"back", [this] { backButton->HandleAndroidBackButtonPressed(); }}};
    Section("Coins", 1, {Unit("A", "HC", 5)});
    // Opens the page twice in the same world. The sections survive the second Open() because the
    // rebuild keeps the model.
    for (const auto& way : ways) {
        const auto handle = Open();
        way.close();
        // Waits for the whole page to complete, not just for its result, before the loop opens the
        // next one.
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
        // Closing is an ordinary ending and not a cancellation: the result is there, but holds no
        // unit.
        ASSERT_TRUE(handle->OnResult().IsCompletedSuccessfully()) << way.name;
        EXPECT_FALSE(handle->OnResult().Result().BoughtShopDataVariables.HasValue()) << way.name;
    }
}

TEST_F(ShopPageTest, AUnitViewShowsStockPriceIconAndTagByItsUnit) {
    ShopData adRow = Testing::Row("AdBox", "Tools");
    // The row's ad identifier and the ad config's identifier must be equal, as this is what ties
    // the unit to its advert.
    adRow.SetAdIdentifier("ShopAdBox");
    ShopData bestRow = Testing::Row("Best", "Tools");
    bestRow.SetUITagLabelName("mark_best_value");
    bestRow.SetGemPrice(5);
    // Set before Open(), whose rebuild turns these rows into the shop config. The units AdBox and
    // Best below carry the names of their rows.
    world.rows = {adRow, bestRow};
    auto adConfig = std::make_shared<Advertisement::AdConfig>();
    adConfig->SetIdentifier("ShopAdBox");
    adConfig->SetIsEnabled(true);
    adConfig->SetPlacementName("shop_box");
    world.adConfigs = std::vector<std::shared_ptr<const Advertisement::IAdConfig>>{adConfig};
    // A unit sold for real money. The world's store never answers, so no price arrives, the button
    // stays disabled and a fallback text takes the place of the price.
    auto store = Unit("Store", "RC", 0.99F);
    store->productId = std::string("gems_small");
    Section("Units", 1,
            {Unit("SoldOut", "SC", 5, 5, 0, false), Unit("TwoLeft", "SC", 5, 5, 2, false),
             Unit("Unlimited", "SC", 5, 0, 3, false), Unit("FreeCoins", "SC", 0), store,
             Unit("AdBox", "SC", 5), Unit("Best", "HC", 5)});
    Open();

    struct Case {
        const char* unit;
        bool outOfStock;
        bool priceButton;
        bool interactable;
        const char* stock;  // null: the stock holder is hidden
        bool currencyIcon;
        const char* price;  // null: the price text is hidden
    };
    // SoldOut is limited with 0 remaining and loses its buy button. Unlimited has 3 remaining and
    // still shows "3 left", so the infinite flag does not hide a stock figure. FreeCoins costs 0
    // and reads "Free" without a currency icon, while AdBox shows an icon and no price.
    const std::vector<Case> cases{
        {"SoldOut", true, false, false, nullptr, false, nullptr},
        {"TwoLeft", false, true, true, "2 left", true, "5"},
        {"Unlimited", false, true, true, "3 left", true, "5"},
        {"FreeCoins", false, true, true, nullptr, false, "Free"},
        {"Store", false, true, false, nullptr, false, ""},
        {"AdBox", false, true, true, nullptr, true, nullptr},
        {"Best", false, true, true, nullptr, true, "5"},
    };
    for (const auto& c : cases) {
        const std::string view = std::string("Units/") + c.unit;
        EXPECT_EQ(Shown(view + "/OutOfStock"), c.outOfStock) << c.unit;
        EXPECT_EQ(Shown(view + "/BuyButton"), c.priceButton) << c.unit;
        EXPECT_EQ(Node(view)->GetComponent<Platform::Ui::Button>()->IsInteractable(), c.interactable)
            << c.unit;
        // The stock text sits inside this holder, so the wording is compared only where the holder
        // is expected to be visible.
        EXPECT_EQ(Shown(view + "/ExtraInfo"), c.stock != nullptr) << c.unit;
        if (c.stock != nullptr) {
            EXPECT_EQ(TextOf(view + "/ExtraInfo/Stock"), c.stock) << c.unit;
        }
        EXPECT_EQ(Shown(view + "/BuyButton/CurrencyIcon"), c.currencyIcon) << c.unit;
        EXPECT_EQ(Shown(view + "/BuyButton/Price"), c.price != nullptr) << c.unit;
        // An empty expected price checks that the text is visible and skips its wording.
        if (c.price != nullptr && *c.price != '\0') {
            EXPECT_EQ(TextOf(view + "/BuyButton/Price"), c.price) << c.unit;
        }
    }
    // Compared with what the shop itself supplies, so the test does not repeat the fallback
    // wording.
    EXPECT_EQ(TextOf("Units/Store/BuyButton/Price"), world.shop->GetFallbackCostText());
    // The advert icon is checked by its key, while coins and gems are compared with the sprites
    // the manager holds.
    EXPECT_EQ(
        Node("Units/AdBox/BuyButton/CurrencyIcon")->GetComponent<Platform::Ui::Image>()->GetSprite()->Key(),
        "Icons/Ad");
    EXPECT_EQ(Node("Units/TwoLeft/BuyButton/CurrencyIcon")->GetComponent<Platform::Ui::Image>()->GetSprite(),
              manager->coinSprite);
    EXPECT_EQ(Node("Units/Best/BuyButton/CurrencyIcon")->GetComponent<Platform::Ui::Image>()->GetSprite(),
              manager->gemSprite);
    // The row's label picks exactly one tag: the best-value one is on, the popular one stays off,
    // and a unit without a row gets none.
    EXPECT_TRUE(Shown("Units/Best/BestValueTag"));
    EXPECT_FALSE(Shown("Units/Best/PopularTag"));
    EXPECT_FALSE(Shown("Units/TwoLeft/BestValueTag"));
}

TEST_F(ShopPageTest, AFocusSignalScrollsToItsSectionAndAnUnknownOneLeavesThePage) {
    std::vector<UnitPtr> many;
    // Nine units in the upper section make the content taller than the view, without which there
    // would be nothing to scroll.
    for (int index = 0; index < 9; ++index) {
        many.push_back(Unit("Many" + std::to_string(index), "HC", 5));
    }
    Section("Top", 1, many);
    Section("Bottom", 2, {Unit("Low", "HC", 5)});
    Open();
    // From the content up to the viewport and on to the object that carries the scroll component.
    auto* scroll =
        Node("")->GetTransform().Parent()->Parent()->GetGameObject().GetComponent<Platform::Ui::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const float top = scroll->VerticalNormalizedPosition();
    auto& bus = *world.container->Resolve<Platform::Di::SignalBus>();
    bus.Fire(ShopFocusCategorySignal(std::string("Nowhere")));
    // Gives a scroll movement time to happen, so an unchanged position means that the unknown
    // section was really ignored.
    RunFrames(40);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), top);
    bus.Fire(ShopFocusCategorySignal(std::string("Bottom")));
    RunFrames(40);
    // The normalized position falls as the view moves down; the test asks for movement in that
    // direction and not for an exact place.
    EXPECT_LT(scroll->VerticalNormalizedPosition(), top);
}

#if QUILL_CHEATS_ENABLED()
TEST_F(ShopPageTest, TheDebugTitleUnfoldsOneButtonPerCheatWorkingOnThisGame) {
    Section("First", 1, {Unit("A", "HC", 5)});
    const auto handle = Open();
    EXPECT_TRUE(Shown("CheatTitle"));
    EXPECT_FALSE(Shown("CheatCollection")) << "folded, so the shop's sections stay where they were";
    // The cheats work on the container of the page just opened, so a button acts on this game's
    // services.
    EXPECT_EQ(Cheats::CheatPresenter::Container(), handle->Container);

    ASSERT_TRUE(ClickPath(std::string(Page) + "/CheatTitle"));
    std::vector<std::string> buttons;
    const auto& collection = Node("CheatCollection")->GetTransform();
    for (int index = 0; index < collection.ChildCount(); ++index) {
        const GameObject& child = collection.GetChild(index)->GetGameObject();
        // Leaves out children that are switched off, so just the visible buttons are compared with
        // the list of cheats, order included.
        if (child.ActiveSelf()) {
            buttons.push_back(child.Name());
        }
    }
    std::vector<std::string> cheats;
    for (const auto& cheat : Cheats::CheatPresenter::Cheats()) {
        cheats.emplace_back(cheat.Name);
    }
    EXPECT_EQ(buttons, cheats);
    EXPECT_EQ(TextOf("CheatCollection/ClearGems/Label"), "ClearGems");

    // Bound after the page has opened and before the click, which works because the cheat looks up
    // its save controller when it is pressed.
    handle->Container->Bind<GameSave::IGameSaveController>().FromInstance(world.saves);
    const int before = world.saves->commands;
    ASSERT_TRUE(ClickPath(std::string(Page) + "/CheatCollection/ClearGems"));
    // Exactly one command must reach the save, so a button that runs its cheat twice would fail.
    EXPECT_EQ(world.saves->commands, before + 1);
    // The same title folds the panel again on the second click.
    ASSERT_TRUE(ClickPath(std::string(Page) + "/CheatTitle"));
    EXPECT_FALSE(Shown("CheatCollection"));
}
#endif

}  // namespace
}  // namespace Tarnwick::Quillmoor::Shop
