/*
 * Drives the discovery controller against an in-memory save and checks which items count as
 * discovered, teased or revealed. Discoveries go to the save as commands, so the tests count
 * commands to see whether a call wrote anything and read the JSON to see what it wrote. Revealing
 * draws on other sources: the shop's flash sale, the items tasks require, and shipment tasks
 * looked up in the task catalogue. Small fakes supply these, and their public fields can be
 * changed in the middle of a test because the controller shares the same objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ItemsTestSupport.h"
#include "Quillmoor/GameSave/Commands/Discovery/DiscoverItemCommand.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/SaveTestSupport.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/StarLevelAttribute.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskModel.h"
#include "Quillmoor/Items/ItemDiscoveryController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Support/NullTaskManager.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

using Gameplay::Data::ItemData;

// The identifier is the type followed by the level, so Item("Tool", 2) is "Tool2", the form in
// which the fakes name required and discounted items. A star attribute is attached only for a
// positive star level.
ItemData Item(const std::string& type, int level, int starLevel = 0) {
    ItemData data;
    data.Identifier = type + std::to_string(level);
    data.SetType(type);
    data.SetLevel(level);
    if (starLevel > 0) {
        auto star = std::make_shared<Gameplay::Data::StarLevelAttribute>();
        star->StarLevel = starLevel;
        star->SetIsEnabled(true);
        data.SetStarLevelAttribute(star);
    }
    return data;
}

class FakeTasks final : public Platform::Testing::NullTaskManager {
public:
    [[nodiscard]] std::vector<std::string> GetRequiredItems() const override {
        // Counts the calls so that a test can prove the tasks were not consulted. The counter is
        // mutable because the overridden method is const.
        ++asked;
        return required;
    }
    std::vector<std::string> required;
    mutable int asked = 0;
};

class FakeShop final : public Shop::ShopAggregate {
public:
    [[nodiscard]] std::vector<std::string> GetSectionUnitItemIds(std::string_view section) const override {
        // Other section names give an empty list, so an item is found only if the controller asks
        // for exactly this section.
        return section == "Flash Sales" ? flashSale : std::vector<std::string>{};
    }
    std::vector<std::string> flashSale;
};

// Holds its handlers weakly, as the game's event bus does: a strong hold would keep the controller alive.
class FakeReceiver final : public ItemDiscoveryController::Receiver {
public:
    void Register(std::shared_ptr<Gameplay::IItemBecomesActiveEventHandler> handler) override {
        handlers.push_back(std::move(handler));
    }
    std::vector<std::weak_ptr<Gameplay::IItemBecomesActiveEventHandler>> handlers;
};

class ItemDiscoveryControllerTest : public ::testing::Test {
protected:
    // The discovery sub-save as the save writes it.
    std::string DiscoveryJson() const { return GameSave::SaveConverter::ToJson(*saves->save); }
    std::string Entries(const std::string& type) const {
        const auto json = DiscoveryJson();
        const auto at = json.find("\"ItemType\":\"" + type + "\"");
        if (at == std::string::npos) {
            return "<none>";
        }
        const auto open = json.find('[', at);
        const auto close = json.find(']', open);
        return json.substr(open, close - open + 1);
    }

    // The fakes come before the controller because its initialiser below uses them, and members
    // are initialised in declaration order.
    std::shared_ptr<Tests::MemorySaveController> saves = std::make_shared<Tests::MemorySaveController>();
    std::shared_ptr<FakeTasks> tasks = std::make_shared<FakeTasks>();
    std::shared_ptr<FakeShop> shop = std::make_shared<FakeShop>();
    std::shared_ptr<FakeReceiver> receiver = std::make_shared<FakeReceiver>();
    std::shared_ptr<ItemDiscoveryController> controller = std::make_shared<ItemDiscoveryController>(
        nullptr, tasks,
        std::make_shared<Gameplay::Tasks::TimeTaskAggregate>(nullptr, nullptr, saves, nullptr),
        std::make_shared<Gameplay::Tasks::TaskSettingsAggregate>(
            std::make_shared<Gameplay::Tasks::TaskDataAssets>()),
        shop, saves, receiver);
};

TEST_F(ItemDiscoveryControllerTest, DiscoveringALevelFillsTheLevelsBelowAndIsRecordedOnce) {
    controller->SetItemDiscovered(Item("Rock", 3));
    EXPECT_EQ(saves->commands, 1);
    EXPECT_EQ(saves->saveRequests, 1);
    // The position in the list gives the level: level 3 is the third entry, and levels 1 and 2 are
    // blank entries that only hold the place.
    EXPECT_EQ(Entries("Rock"), R"([{},{},{"IsDiscovered":true,"IsNew":true}])");

    controller->SetItemDiscovered(Item("Rock", 3));
    EXPECT_EQ(saves->commands, 1);

    // Level 2 has an entry by now, but a blank one, so this is a real discovery and costs a second
    // command. Level 1 stays blank and so counts as undiscovered below.
    controller->SetItemDiscovered(Item("Rock", 2));
    EXPECT_EQ(saves->commands, 2);
    EXPECT_EQ(Entries("Rock"),
              R"([{},{"IsDiscovered":true,"IsNew":true},{"IsDiscovered":true,"IsNew":true}])");
    EXPECT_TRUE(controller->IsItemDiscovered(Item("Rock", 2)));
    EXPECT_FALSE(controller->IsItemDiscovered(Item("Rock", 1)));
    // Types are compared exactly.
    EXPECT_FALSE(controller->IsItemDiscovered(Item("rock", 2)));
}

TEST_F(ItemDiscoveryControllerTest, LevelZeroIsNeverDiscoveredAndIssuesACommandEachTime) {
    for (int level : {0, -1}) {
        const auto before = saves->commands;
        controller->SetItemDiscovered(Item("Rock", level));
        controller->SetItemDiscovered(Item("Rock", level));
        EXPECT_EQ(saves->commands, before + 2);
        EXPECT_FALSE(controller->IsItemDiscovered(Item("Rock", level)));
    }
    // The type was recorded, but a level below 1 has no place in the list. Nothing marks it as
    // discovered, so the repeated call cannot be skipped as a duplicate and sends its command
    // again.
    EXPECT_EQ(Entries("Rock"), "[]");
}

TEST_F(ItemDiscoveryControllerTest, HighestLevelsFollowTheLiveSave) {
    // The range is fetched once and walked again after later discoveries. It reads the save on
    // each walk, so the same object is empty here and shows the new levels further down.
    auto pairs = controller->GetHighestDiscoveredLevelPerItemType();
    EXPECT_EQ(pairs.begin(), pairs.end());

    controller->SetItemDiscovered(Item("Rock", 1));
    controller->SetItemDiscovered(Item("Rock", 3));
    controller->SetItemDiscovered(Item("Wood", 0));
    std::vector<std::pair<std::string, int32_t>> seen(pairs.begin(), pairs.end());
    // Wood was only recorded at level 0, yet it is listed with level 1, the lowest level this
    // range reports here.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int32_t>>{{"Rock", 3}, {"Wood", 1}}));

    controller->SetItemDiscovered(Item("Wood", 4));
    seen.assign(pairs.begin(), pairs.end());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int32_t>>{{"Rock", 3}, {"Wood", 4}}));
}

TEST_F(ItemDiscoveryControllerTest, StarItemsAreTeasedOnceTheLevelBelowTheirStarsIsKnown) {
    EXPECT_TRUE(controller->IsItemTeased(Item("Tool", 5)));
    // Level 5 with 2 stars looks back to 5 - 2 = 3. Knowing level 4 is therefore not enough, while
    // level 3 is. The same item without stars is teased before anything has been discovered.
    const auto star = Item("Tool", 5, 2);
    EXPECT_FALSE(controller->IsItemTeased(star));
    controller->SetItemDiscovered(Item("Tool", 4));
    EXPECT_FALSE(controller->IsItemTeased(star));
    controller->SetItemDiscovered(Item("Tool", 3));
    EXPECT_TRUE(controller->IsItemTeased(star));
}

// Shipments whose task ids come from the save: one the catalogue does not know is no task, quietly.
class Shipments final : public Gameplay::Tasks::TimeTaskAggregate {
public:
    [[nodiscard]] std::vector<std::shared_ptr<const Gameplay::Tasks::IReadOnlyTimeTaskModel>>
    GetShipmentTasks() const override {
        std::vector<std::shared_ptr<const Gameplay::Tasks::IReadOnlyTimeTaskModel>> models;
        // The unknown id comes first, so the controller must pass over it and carry on to reach
        // Ship1.
        for (const char* id : {"RetiredShipment7", "Ship1"}) {
            auto model = std::make_shared<Gameplay::Tasks::TimeTaskModel>();
            model->SetTaskId(id);
            models.push_back(std::move(model));
        }
        return models;
    }
};

TEST_F(ItemDiscoveryControllerTest, AShipmentOfAnUnknownTaskRevealsNothingAndLogsNothing) {
    auto assets = std::make_shared<Gameplay::Tasks::TaskDataAssets>();
    auto ship = std::make_shared<Gameplay::Tasks::TaskData>();
    ship->SetType("Ship");
    ship->SetLevel(1);
    // Required items and the flash sale are both empty in this test, so Tool2 can only be revealed
    // through the shipment Ship1, which matches this type and level.
    ship->WantedItems() = {"Tool2"};
    assets->Assets.push_back(ship);
    const auto discovery = std::make_shared<ItemDiscoveryController>(
        nullptr, tasks, std::make_shared<Shipments>(),
        std::make_shared<Gameplay::Tasks::TaskSettingsAggregate>(assets), shop, saves, receiver);
    // Capturing starts after the controller is built, so the checks at the end cover the reveal
    // queries only.
    GameSave::Tests::SaveLogCapture log;
    EXPECT_TRUE(discovery->IsItemRevealed(Item("Tool", 2)));
    EXPECT_FALSE(discovery->IsItemRevealed(Item("Tool", 3)));
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ItemDiscoveryControllerTest, AnItemOnFlashSaleIsRevealedWithoutAskingTheTasks) {
    const auto item = Item("Tool", 2);
    EXPECT_FALSE(controller->IsItemRevealed(item));
    tasks->required = {"Tool2"};
    EXPECT_TRUE(controller->IsItemRevealed(item));
    // The count is taken after the tasks have already answered. If it stays the same once the item
    // is on sale, the sale was checked first and ended the search.
    const auto asked = tasks->asked;
    shop->flashSale = {"Tool2"};
    EXPECT_TRUE(controller->IsItemRevealed(item));
    EXPECT_EQ(tasks->asked, asked);
}

TEST_F(ItemDiscoveryControllerTest, BecomingActiveClearsTheNewMarkEveryTime) {
    // Initialize registers the handler with the receiver; without it the list would be empty and
    // the index below out of range.
    controller->Initialize();
    ASSERT_EQ(receiver->handlers.size(), 1U);
    controller->SetItemDiscovered(Item("Rock", 2));
    const auto before = saves->commands;
    auto item = std::make_shared<const ItemData>(Item("Rock", 2));
    for (int i = 0; i < 2; ++i) {
        // The receiver holds only a weak pointer, so lock() gives a usable handler because the
        // fixture still owns the controller.
        auto handled = receiver->handlers[0].lock()->Handle(item, Platform::Async::CancellationToken::None());
        EXPECT_TRUE(handled.IsCompletedSuccessfully());
    }
    // The second call has no mark left to clear but sends a command all the same.
    EXPECT_EQ(saves->commands, before + 2);
    // A cleared mark disappears from the JSON instead of being written as false.
    EXPECT_EQ(Entries("Rock"), R"([{},{"IsDiscovered":true}])");
}

TEST_F(ItemDiscoveryControllerTest, TheFirstRunDiscoversThreeToolsAndThreeCleaningLevels) {
    controller->SetInitialItemDiscoveries();
    // Two types with three levels make six commands, one for each item.
    EXPECT_EQ(saves->commands, 6);
    const std::string three =
        R"([{"IsDiscovered":true,"IsNew":true},{"IsDiscovered":true,"IsNew":true},{"IsDiscovered":true,"IsNew":true}])";
    EXPECT_EQ(Entries("Tool"), three);
    EXPECT_EQ(Entries("Cleaning"), three);
    // Tools are discovered before cleaning items, and the save keeps the types in that order.
    EXPECT_LT(DiscoveryJson().find("\"Tool\""), DiscoveryJson().find("\"Cleaning\""));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items
