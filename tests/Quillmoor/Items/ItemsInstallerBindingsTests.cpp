/*
 * Installs the item bindings into a container over small JSON tables and checks the services that
 * come out. The tests cover discovery and plain source lookup with few services bound, the
 * difference between the unfiltered and the filtered source controller, and the text of the
 * catalogue dump. Each one binds its services and writes its table before installing, and resolves
 * afterwards.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "ItemsTestSupport.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/Events/EventConfig.h"
#include "Quillmoor/Events/EventsConfig.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/CatalogueDumpCommand.h"
#include "Quillmoor/Items/ItemCreatorNextLevelInfoController.h"
#include "Quillmoor/Items/ItemDiscoveryController.h"
#include "Quillmoor/Items/ItemSourceInfoController.h"
#include "Quillmoor/Items/ItemsController.h"
#include "Quillmoor/Items/ItemsInstaller.h"
#include "Support/GameConfigFixture.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

using ItemsInstallerBindingsTest = Platform::Testing::GameConfigFixture;

// Besides what the fixture's container provides, only a save controller is bound, so discovery and
// source lookup must resolve without the others.
TEST_F(ItemsInstallerBindingsTest, DiscoveryAndSourcesWorkWithoutTheTaskAndShopServices) {
    const auto container = NewContainer();
    auto saves = std::make_shared<Tests::MemorySaveController>();
    container->Bind<GameSave::IGameSaveController>().FromInstance(saves);
    WriteDocument(
        R"({"ItemData":[{"Identifier":"Tool1","Type":"Tool","Level":1},{"Identifier":"Box1","Type":"Box","Level":1,"Spawnables":["Tool1"]}]})");
    ItemsInstaller().InstallBindings(*container);

    const auto discovery = container->Resolve<IItemDiscoveryController>();
    // One object must stand behind both names; otherwise a discovery marked through one would not
    // be seen through the other.
    EXPECT_EQ(discovery, container->Resolve<ItemDiscoveryController>());
    // Built by hand and not taken from the catalogue, so the discovery calls work from the item's
    // own data.
    Gameplay::Data::ItemData tool;
    tool.Identifier = "Tool1";
    tool.SetType("Tool");
    tool.SetLevel(1);
    EXPECT_FALSE(discovery->IsItemRevealed(tool));
    discovery->SetItemDiscovered(tool);
    EXPECT_TRUE(discovery->IsItemDiscovered(tool));

    const auto sources = container->Resolve<IItemSourceInfoController>()->GetItemSources("Tool1");
    ASSERT_EQ(sources.size(), 1U);
    EXPECT_EQ(sources[0]->ID(), "Box1");
    // Two requests must give the same object, not a new one each time.
    EXPECT_EQ(container->Resolve<ItemCreatorNextLevelInfoController>(),
              container->Resolve<ItemCreatorNextLevelInfoController>());
}

std::vector<std::string> Ids(const std::vector<std::shared_ptr<const Gameplay::Data::IItemData>>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        ids.push_back(item->ID());
    }
    return ids;
}

// Five generators of "Tool1": two of one chain, one of an event that is not running, and two that the
// group table folds into its representative "Jar1".
TEST_F(ItemsInstallerBindingsTest, OnlyTheItemsControllerSeesTheSourcesThroughTheFilters) {
    const auto container = NewContainer();
    container->Bind<GameSave::IGameSaveController>().FromInstance(
        std::make_shared<Tests::MemorySaveController>());
    container->Bind<Analytics::IAnalyticsController>().FromInstance(
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>());
    // Crate1 is tied to the Fall event, and nothing in this test starts that event, so the event
    // filter has to remove it.
    auto fall = std::make_shared<Events::EventConfig>();
    fall->identifier = "Fall";
    fall->items = std::make_shared<Events::EventItemsConfigAttribute>();
    fall->items->removedItems.emplace_back("Crate1");
    container->Bind<Events::IEventsConfig>().FromInstance(std::make_shared<Events::EventsConfig>(
        std::vector<std::shared_ptr<const Events::IEventConfig>>{fall}));
    // Pot1 joins the Kitchen group through the entries table, and the groups table names Jar1 as
    // that group's representative. Jar1 is also a generator in its own right, so it reaches the
    // filters both as itself and in place of Pot1.
    WriteDocument(R"({"ItemData":[
        {"Identifier":"Tool1","Type":"Tool","Level":1},
        {"Identifier":"Box1","Type":"Box","Level":1,"Spawnables":["Tool1"]},
        {"Identifier":"Box2","Type":"Box","Level":2,"Spawnables":["Tool1"]},
        {"Identifier":"Crate1","Type":"Crate","Level":1,"Spawnables":["Tool1"]},
        {"Identifier":"Pot1","Type":"Pot","Level":1,"Spawnables":["Tool1"]},
        {"Identifier":"Jar1","Type":"Jar","Level":1,"Spawnables":["Tool1"]}],
        "ItemSourcesInfoMutuallyExclusiveGroupsConfig":[{"Identifier":"Kitchen","ItemID":"Jar1"}],
        "ItemSourcesInfoMutuallyExclusiveGroupsEntriesConfig":[{"Identifier":"Kitchen","ItemID":"Pot1"}]})");
    ItemsInstaller().InstallBindings(*container);

    // The controller bound to the interface stays unfiltered: all five generators come out in
    // table order.
    EXPECT_EQ(Ids(container->Resolve<IItemSourceInfoController>()->GetItemSources("Tool1")),
              (std::vector<std::string>{"Box1", "Box2", "Crate1", "Pot1", "Jar1"}));
    const auto filtered = container->Resolve<ItemsController>()->GetItemSourceInfoController();
    ASSERT_NE(filtered, nullptr);
    // No board is saved, so the Box chain gives its first entry, Box1, and Box2 goes. Crate1 goes
    // with its event. Pot1 turns into Jar1, which is listed once although it is present already.
    EXPECT_EQ(Ids(filtered->GetItemSources("Tool1")), (std::vector<std::string>{"Box1", "Jar1"}));
    // The filtered chain must be a separate object and not replace the plain binding, because
    // other users of the interface still expect the full list.
    EXPECT_NE(filtered, container->Resolve<IItemSourceInfoController>());
}

TEST_F(ItemsInstallerBindingsTest, TheCatalogueDumpListsEveryDefinitionWithItsNextLevelAndGenerators) {
    const auto container = NewContainer();
    container->Bind<GameSave::IGameSaveController>().FromInstance(
        std::make_shared<Tests::MemorySaveController>());
    WriteDocument(R"({"ItemData":[
        {"Identifier":"Tool1","Type":"Tool","Level":1},
        {"Identifier":"Tool2","Type":"Tool","Level":2},
        {"Identifier":"ToolBox1","Type":"ToolBox","Level":1,"IsSpawner":true,"Spawnables":["Tool1"]}]})");
    ItemsInstaller().InstallBindings(*container);

    // Both sides are parsed before they are compared, so spacing and the order of keys in the dump
    // do not matter, but the order of the items does.
    const auto dump = nlohmann::json::parse(container->Resolve<CatalogueDumpCommand>()->ToJson());
    // Tool2 ends its chain, so its next is null. ToolBox1 has a chain of its own although its type
    // begins with Tool, and an item that nothing spawns gets an empty list, not a null.
    EXPECT_EQ(dump, nlohmann::json::parse(R"([
        {"id":"Tool1","Type":"Tool","Level":1,"next":"Tool2","spawners":["ToolBox1"]},
        {"id":"Tool2","Type":"Tool","Level":2,"next":null,"spawners":[]},
        {"id":"ToolBox1","Type":"ToolBox","Level":1,"next":null,"spawners":[]}])"));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items
