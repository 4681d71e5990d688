/*
 * Checks which generators are reported as the sources of an item, first by the plain controller
 * and then by three filters that each wrap that same controller. The shared catalogue has four
 * rows that spawn Tool1, and the save is handed to the one-per-chain filter alone. Every filter is
 * tested on its own over the same base, so an expected list shows the effect of one rule. Lists
 * are compared element by element, which makes catalogue order part of the contract.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsTestSupport.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Events/EventConfig.h"
#include "Quillmoor/Events/EventsConfig.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/Events/EventSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/ItemsConfig.h"
#include "Quillmoor/Items/ItemSourceInfo/EventItemsExcludingControllerFilter.h"
#include "Quillmoor/Items/ItemSourceInfo/MutuallyExclusiveGroupingControllerFilter.h"
#include "Quillmoor/Items/ItemSourceInfoController.h"
#include "Quillmoor/Items/ItemSourceInfoControllerFilterToOnlyOnePerChain.h"
#include "Support/FakeEventsController.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

using Gameplay::Data::ItemData;

// The type doubles as the chain name: Box2, Box3 and Box5 share the type Box and so form one
// chain, while Bag1 is a chain of its own.
std::shared_ptr<ItemData> Row(const std::string& id, const std::string& type, int level,
                              std::vector<std::string> spawns = {}) {
    auto data = std::make_shared<ItemData>();
    data->Identifier = id;
    data->SetType(type);
    data->SetLevel(level);
    data->SetSpawnables(std::move(spawns));
    return data;
}

std::vector<std::string> Ids(const std::vector<std::shared_ptr<const Gameplay::Data::IItemData>>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        ids.push_back(item->ID());
    }
    return ids;
}

class ItemSourceInfoTest : public ::testing::Test {
protected:
    // Replaces the whole saved board instead of adding to it, so SaveBoard({}) leaves a board that
    // exists but is empty, which differs from never having saved one.
    void SaveBoard(const std::vector<std::string>& names) {
        auto board = std::make_shared<GameSave::BoardSave>();
        for (const auto& name : names) {
            auto slot = std::make_shared<Board::ItemDataVariables>();
            slot->itemDataName = name;
            board->BoardItems().push_back(slot);
        }
        saves->save->SetBoardSave(Tarnwick::Common::Option<std::shared_ptr<GameSave::BoardSave>>(board));
    }

    // Two rows are odd on purpose: Box2 also names Gone, which has no row, and Box3 names Tool1
    // twice. Members are initialised in declaration order, so the catalogue and the save must stay
    // above the controllers built from them.
    std::shared_ptr<Gameplay::Data::ItemsConfig> config =
        std::make_shared<Gameplay::Data::ItemsConfig>(std::vector<std::shared_ptr<ItemData>>{
            Row("Tool1", "Tool", 1), Row("Box2", "Box", 2, {"Tool1", "Gone"}),
            Row("Box3", "Box", 3, {"Tool1", "Tool1"}), Row("Bag1", "Bag", 1, {"Tool1"}),
            Row("Box5", "Box", 5, {"Tool1"})});
    std::shared_ptr<Tests::MemorySaveController> saves = std::make_shared<Tests::MemorySaveController>();
    std::shared_ptr<ItemSourceInfoController> base = std::make_shared<ItemSourceInfoController>(config);
    ItemSourceInfoControllerFilterToOnlyOnePerChain onePerChain{saves, config, base};
};

TEST_F(ItemSourceInfoTest, TheBaseListsEveryGeneratorOnceInCatalogueOrder) {
    // Box3 appears once although its spawn list holds Tool1 twice.
    EXPECT_EQ(Ids(base->GetItemSources("Tool1")), (std::vector<std::string>{"Box2", "Box3", "Bag1", "Box5"}));
    EXPECT_TRUE(base->GetItemSources("tool1").empty());
    // Box2 lists Gone, but an id without a row of its own has no sources.
    EXPECT_TRUE(base->GetItemSources("Gone").empty());
}

TEST_F(ItemSourceInfoTest, EachChainGivesItsLowestGeneratorOnTheBoardElseItsFirst) {
    // With no board saved, the Box chain falls back to its first generator in the catalogue, Box2.
    EXPECT_EQ(Ids(onePerChain.GetItemSources("Tool1")), (std::vector<std::string>{"Box2", "Bag1"}));
    // Empty and unknown names are passed over. Of the Box chain, levels 3 and 5 are on the board,
    // so Box3 wins even though Box5 comes first and twice; Box2 is lower still but is not on the
    // board. No Bag is there, so that chain keeps its fallback, Bag1.
    SaveBoard({"Box5", "", "Unknown", "Box3", "Box5"});
    EXPECT_EQ(Ids(onePerChain.GetItemSources("Tool1")), (std::vector<std::string>{"Box3", "Bag1"}));
    SaveBoard({});
    EXPECT_EQ(Ids(onePerChain.GetItemSources("Tool1")), (std::vector<std::string>{"Box2", "Bag1"}));
    EXPECT_TRUE(onePerChain.GetItemSources("Box2").empty());
}

TEST_F(ItemSourceInfoTest, GroupMembersCollapseIntoTheirRepresentative) {
    using namespace ItemSourceInfo::MutuallyExclusiveGrouping;
    // The entries put generators into groups, and the groups table gives each group its
    // representative. NoGroup has an entry but no row in the groups table, so Box3 passes through
    // unchanged.
    const EntriesConfig entries{
        {{"Boxes", "Box2"}, {"Boxes", "Box5"}, {"Hidden", "Bag1"}, {"NoGroup", "Box3"}}};
    const GroupsConfig groups{{{std::string("Tool1"), "Boxes"}, {std::nullopt, "Hidden"}}};
    ControllerFilter grouping(entries, groups, config, base);
    // Box2 and Box5 become Tool1 (which spawns nothing itself); Bag1's group has no representative.
    EXPECT_EQ(Ids(grouping.GetItemSources("Tool1")), (std::vector<std::string>{"Tool1", "Box3"}));

    // With one of the two tables absent the filter passes the base's list through untouched.
    ControllerFilter withoutTables(std::nullopt, groups, config, base);
    EXPECT_EQ(Ids(withoutTables.GetItemSources("Tool1")), Ids(base->GetItemSources("Tool1")));
}

// The ids in removedItems are the generators tied to the event; the filter takes them out of the
// sources while the event is not running.
std::shared_ptr<const Events::IEventConfig> Event(const std::string& identifier,
                                                  std::vector<std::string> removed) {
    auto event = std::make_shared<Events::EventConfig>();
    event->identifier = identifier;
    event->items = std::make_shared<Events::EventItemsConfigAttribute>();
    for (auto& id : removed) {
        event->items->removedItems.emplace_back(std::move(id));
    }
    return event;
}

// Two configurations of "Spring" share one entry: while it runs, neither's generator is dropped.
TEST_F(ItemSourceInfoTest, GeneratorsOfEventsThatAreNotRunningAreDropped) {
    // The test keeps this pointer and changes the running list between calls. The same filter then
    // answers differently, so it must ask for the running events on each request and not remember
    // them from construction.
    auto running = std::make_shared<Testing::FakeEventsController>();
    const auto events =
        std::make_shared<Events::EventsConfig>(std::vector<std::shared_ptr<const Events::IEventConfig>>{
            Event("Spring", {"Box3"}), Event("Fall", {"Bag1", "Nope"}), Event("Spring", {"Box5"})});
    ItemSourceInfo::EventItemsExcluding::ControllerFilter filter{events, running, config, base};

    // Nothing runs, so Box3, Bag1 and Box5 are dropped and only Box2, which no event names, is
    // left.
    EXPECT_EQ(Ids(filter.GetItemSources("Tool1")), (std::vector<std::string>{"Box2"}));
    running->running = {"Spring"};
    // Spring brings back the generators of both its configurations, while Bag1 stays out because
    // Fall is still not running.
    EXPECT_EQ(Ids(filter.GetItemSources("Tool1")), (std::vector<std::string>{"Box2", "Box3", "Box5"}));
    running->running = {"Spring", "Fall"};
    EXPECT_EQ(Ids(filter.GetItemSources("Tool1")),
              (std::vector<std::string>{"Box2", "Box3", "Bag1", "Box5"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items
