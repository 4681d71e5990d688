/*
 * Checks the table that turns item ids into sprites, from single lookups up to the shipped data
 * and the icons drawn from it. The first tests build small catalogues by hand and cover the order
 * of loading, exact ids, duplicates and addresses that are not served. One test then runs every
 * shipped item through the shipped catalogue and the sprite table. The last two follow a picture
 * into a board icon and into a presenter, including what they show when there is no picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

using Platform::Engine::LogType;

// Falls back to the working directory when the variable is unset, so the test then has to be
// started from the source root.
std::filesystem::path SourceContent() {
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content";
}

class ItemSpriteCatalogTest : public Platform::Testing::UiFixture {
protected:
    // The sprite assets are registered after the base fixture is up, and before any test resolves
    // an address.
    void SetUp() override {
        UiFixture::SetUp();
        ItemSpriteCatalog::RegisterSpriteAssets();
    }
    // The asset catalogue and the resources are reached through static calls and outlive the
    // fixture, so they are emptied here; otherwise one test's registrations and loaded sprites
    // would reach the next.
    void TearDown() override {
        Platform::Assets::AssetCatalog::Clear();
        Platform::Engine::Resources::Clear();
        UiFixture::TearDown();
    }
    // Takes a list and not a map, which lets a test list the same id twice. Only addresses are
    // stored here; nothing is loaded until an id is resolved.
    static std::shared_ptr<ItemSpriteCatalog> Catalog(std::vector<ItemSpriteCatalog::Entry> entries) {
        auto catalog = std::make_shared<ItemSpriteCatalog>();
        catalog->ItemIDToSpriteAddressMap = std::move(entries);
        return catalog;
    }
    // Folds a missing sprite into a plain string, so that a found and an absent picture can be
    // compared in the same way.
    static std::string KeyOf(const ItemSpriteCatalog::SpriteOption& sprite) {
        return sprite.Match([](const Platform::Ui::SpritePtr& found) { return found->Key(); },
                            [] { return std::string("<none>"); });
    }
};

TEST_F(ItemSpriteCatalogTest, ASpriteStillLoadingForAnotherViewIsNoneUntilItHasLoaded) {
    auto catalog = Catalog({{"Tool1", "ItemSprites/Items/Hammer_1"}});
    // Starts the load without finishing it; the sprite arrives with the next frame.
    auto pending = catalog->ResolveAsync("Tool1");
    EXPECT_FALSE(pending.IsCompleted());
    // A synchronous request made during that load neither waits for it nor forces it to finish: it
    // gives none for now.
    EXPECT_EQ(KeyOf(catalog->Resolve("Tool1")), "<none>");

    RunFrame();
    ASSERT_TRUE(pending.IsCompleted());
    // The key is the address without its leading folder: ItemSprites/Items/Hammer_1 becomes
    // Items/Hammer_1.
    EXPECT_EQ(KeyOf(pending.Result()), "Items/Hammer_1");
    EXPECT_EQ(KeyOf(catalog->Resolve("Tool1")), "Items/Hammer_1");
    Platform::Ui::SpritePtr sprite;
    EXPECT_TRUE(catalog->TryResolve("Tool1", sprite));
    EXPECT_EQ(sprite->Key(), "Items/Hammer_1");
}

TEST_F(ItemSpriteCatalogTest, AFirstSynchronousRequestLoadsAtOnce) {
    auto catalog = Catalog({{"Tool1", "ItemSprites/Tool1"}});
    // With no load under way, Resolve finishes the job within the call, and no frame is run. This
    // is the counterpart of the pending case above.
    EXPECT_EQ(KeyOf(catalog->Resolve("Tool1")), "Tool1");
    auto later = catalog->ResolveAsync("Tool1");
    EXPECT_TRUE(later.IsCompleted()) << "a sprite already loaded needs no frame";
}

TEST_F(ItemSpriteCatalogTest, IdsAreComparedExactly) {
    auto catalog = Catalog({{"Tool1", "ItemSprites/Tool1"}});
    // One id differs in case, one has a trailing space, one is empty and one is a mere prefix.
    // None may match, so ids are neither trimmed nor folded.
    for (const char* id : {"tool1", "Tool1 ", "", "Tool"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(catalog->HasItemID(id));
        EXPECT_EQ(KeyOf(catalog->Resolve(id)), "<none>");
    }
    EXPECT_TRUE(catalog->HasItemID("Tool1"));
}

TEST_F(ItemSpriteCatalogTest, AnIdListedTwiceIsReportedOnceAndKeepsItsFirstPicture) {
    // The duplicate is placed last, with another item between, to show that the first entry wins
    // and that the rest of the table stays usable.
    auto catalog = Catalog(
        {{"Tool1", "ItemSprites/First"}, {"Plant1", "ItemSprites/Plant1"}, {"Tool1", "ItemSprites/Second"}});
    EXPECT_EQ(KeyOf(catalog->Resolve("Tool1")), "First");
    EXPECT_EQ(KeyOf(catalog->Resolve("Plant1")), "Plant1") << "the other items keep their pictures";
    EXPECT_TRUE(catalog->HasItemID("Tool1"));
    // Counted after three lookups, so the report belongs to the table and is not repeated for each
    // request.
    EXPECT_EQ(Logs().Count(LogType::Exception, "lists 'Tool1' twice"), 1);
}

TEST_F(ItemSpriteCatalogTest, AReferenceTheAssetStoreDoesNotServeGivesNone) {
    // The id is listed, but its address does not start with the ItemSprites folder used by the
    // other entries, so the lookup ends without a sprite instead of failing.
    auto catalog = Catalog({{"Tool1", "Elsewhere/Tool1"}});
    EXPECT_EQ(KeyOf(catalog->Resolve("Tool1")), "<none>");
}

// Every item of the shipped catalogue, chain entries of level -1 by their type, has a picture the sprite
// table draws as art.
TEST_F(ItemSpriteCatalogTest, TheShippedCatalogPicturesEveryItemWithArt) {
    // The shipped catalogue is copied into the fixture's content folder before Load asks for it by
    // resource path.
    std::filesystem::create_directories(ContentDir() / "Resources" / "SpriteCatalogs");
    std::filesystem::copy(SourceContent() / "Resources" / "SpriteCatalogs" / "ItemSpriteCatalog.json",
                          ContentDir() / "Resources" / "SpriteCatalogs");
    const auto catalog = ItemSpriteCatalog::Load(Quillmoor::UI::SpriteCatalogInstaller::ResourcePath(
        Quillmoor::UI::SpriteCatalogInstaller::ItemSpriteCatalog));
    std::ifstream configFile(SourceContent() / "game-config.json");
    std::ifstream spritesFile(SourceContent() / "sprites" / "sprites.json");
    const auto config = nlohmann::json::parse(configFile);
    const auto table = nlohmann::json::parse(spritesFile);
    // A key counts as art when the table lists it directly or when a chain covers it, that is,
    // prefix plus a level from 1 to the chain's count. With the prefix Items/Hammer_ and 5 levels,
    // Items/Hammer_5 passes, while Items/Hammer_0, Items/Hammer_6 and Items/Hammer_x do not.
    const auto hasArt = [&table](const std::string& key) {
        // The lower half of the stairs shows nothing of its own: the upper half's picture covers both.
        if (table["sprites"].contains(key) || key == "UI/Builtin/Clear") {
            return true;
        }
        for (const auto& chain : table["chains"]) {
            const std::string prefix = chain["prefix"];
            // The cut is made before the prefix is compared, so the key may be shorter than the
            // prefix. substr throws when it starts past the end; the minimum turns that into an
            // empty level, which the next test rejects.
            const std::string level = key.substr(std::min(prefix.size(), key.size()));
            // The order of the conditions matters: std::stoi throws on text without a leading
            // number, so it is reached only once the rest is known to be non-empty and all digits.
            if (key.starts_with(prefix) && !level.empty() &&
                level.find_first_not_of("0123456789") == std::string::npos && std::stoi(level) >= 1 &&
                std::stoi(level) <= chain["levels"].get<int>()) {
                return true;
            }
        }
        return false;
    };
    int items = 0;
    for (const auto& item : config["ItemData"]) {
        const std::string id = item["Level"].get<int>() == -1 ? item["Type"].get<std::string>()
                                                              : item["Identifier"].get<std::string>();
        SCOPED_TRACE(id);
        const auto sprite = catalog->Resolve(id);
        ASSERT_TRUE(sprite.HasValue());
        EXPECT_TRUE(hasArt(KeyOf(sprite))) << KeyOf(sprite);
        ++items;
    }
    // Guards against a pass over an empty or badly shortened table, where the loop above would
    // have checked next to nothing.
    EXPECT_GT(items, 30);
    // A silent log also means that no shipped id is listed twice, since that would have been
    // reported.
    EXPECT_TRUE(Logs().Entries().empty());
}

class ItemIconTest : public ItemSpriteCatalogTest {
protected:
    // Built with the fixture, before SetUp registers the assets. That works because the catalogue
    // holds only addresses until the first lookup.
    std::shared_ptr<ItemSpriteCatalog> catalog_ = Catalog({{"Tool1", "ItemSprites/Tool1"}});
};

TEST_F(ItemIconTest, ABoardIconDrawsTheCatalogPictureAndNothingForAnIdItLacks) {
    auto container = Platform::Di::Container::Create();
    // Nothing in this test hands the catalogue to InfoManager directly. It is bound under the
    // installer's id, and the container is put in place before the component is created.
    container->Bind<ItemSpriteCatalog>().FromInstance(catalog_).WithId(
        Quillmoor::UI::SpriteCatalogInstaller::ItemSpriteCatalog);
    Root::RootContext::SetContainer(container);
    auto& icons = Platform::Ui::UiFactory::CreateRect(Root(), "IconParent", {100, 100});
    auto& info = Platform::Engine::GameObject::Create("Info")->AddComponent<Quillmoor::UI::InfoManager>();
    const auto item = [](const char* id) {
        Gameplay::Data::ItemData data;
        data.Identifier = id;
        data.SetType("Tool");
        data.SetLevel(1);
        return data;
    };
    // Fetches the icon afresh each time instead of keeping a pointer, since a redraw may replace
    // the child object.
    const auto icon = [&icons] {
        return icons.GetChild(0)->GetGameObject().GetComponent<Platform::Ui::Image>();
    };

    info.SpawnItemIcons(icons, item("Tool1"));
    ASSERT_NE(icon()->GetSprite(), nullptr);
    EXPECT_EQ(icon()->GetSprite()->Key(), "Tool1");
    EXPECT_TRUE(icon()->Enabled());

    // Repeated so that two things show: icons do not pile up under the parent, and the missing
    // picture is warned about once, not on each redraw.
    for (int redraw = 0; redraw < 3; ++redraw) {
        info.SpawnItemIcons(icons, item("Mystery1"));
        ASSERT_EQ(icons.ChildCount(), 1) << "redrawn, not added";
        EXPECT_EQ(icon()->GetSprite(), nullptr);
        EXPECT_FALSE(icon()->Enabled()) << "nothing to show, not a blank square";
    }
    EXPECT_EQ(Logs().Count(LogType::Warning, "no picture for 'Mystery1'"), 1);
    // Puts an empty container back, so the catalogue bound here does not stay reachable for later
    // tests.
    Root::RootContext::SetContainer(Platform::Di::Container::Create());
}

TEST_F(ItemIconTest, ASimpleItemPresenterHidesWithoutAnItemAndShowsAgainWithOne) {
    auto& holder = Platform::Ui::UiFactory::CreateRect(Root(), "Reward", {100, 100});
    auto& icon = Platform::Ui::UiFactory::CreateImage(holder, "Icon", {100, 100});
    auto& presenter = holder.GetGameObject().AddComponent<SimpleItemPresenter>();
    presenter.ItemSpriteCatalog = catalog_;
    presenter.Icon = &icon;

    // An empty id means no item: the presenter switches off its whole object, not just the image
    // inside it.
    presenter.LoadItem("");
    EXPECT_FALSE(holder.GetGameObject().ActiveSelf());
    EXPECT_EQ(icon.GetSprite(), nullptr);

    // Loading an item has to switch the object on again, because the call before left it inactive.
    presenter.LoadItem("Tool1");
    EXPECT_TRUE(holder.GetGameObject().ActiveSelf());
    ASSERT_NE(icon.GetSprite(), nullptr);
    EXPECT_EQ(icon.GetSprite()->Key(), "Tool1");

    // Takes a finished sprite and shows it as it is; its key is not in the catalogue.
    presenter.LoadSprite(Platform::Ui::Sprite::Create("Resources/Coins"));
    EXPECT_EQ(icon.GetSprite()->Key(), "Resources/Coins");
    // The cast picks the overload that takes an item, next to the one that takes an id. A null
    // item hides the presenter just as an empty id does.
    presenter.LoadItem(static_cast<const Gameplay::Data::IItemData*>(nullptr));
    EXPECT_FALSE(holder.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items
