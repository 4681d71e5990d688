// The filters that choose the request popup's first two items, one board and a few tasks each.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Teams/Gifting/IsNotAvailableEnoughToCompleteTasksFilter.h"
#include "Quillmoor/Teams/Gifting/IsRequestedByMainTaskFilter.h"
#include "Quillmoor/Teams/Gifting/IsSpawnerAvailableForFirstLevelFilter.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItem.h"
#include "Support/FakeEventsController.h"
#include "Support/NullItemAggregate.h"
#include "Support/NullTaskController.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

using ItemPtr = std::shared_ptr<const ITeamsGiftingRecommendedItem>;

// The id is the type followed by the level, so Item("Tool", 3) is "Tool3". Wanted lists, slots and
// candidates name items by this joined form.
std::shared_ptr<Gameplay::Data::ItemData> Item(const std::string& type, int32_t level,
                                               std::vector<std::string> spawns = {}) {
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    item->Identifier = type + std::to_string(level);
    item->SetType(type);
    item->SetLevel(level);
    // An item is flagged as a generator just when it is given something to spawn, so leaving out
    // the list yields a plain item.
    if (!spawns.empty()) {
        item->SetIsSpawner(true);
        item->SetSpawnables(std::move(spawns));
    }
    return item;
}

// The boards: the ids a generator search sees, and the saved slots a count reads.
class Boards final : public Quillmoor::Testing::NullItemAggregate {
public:
    [[nodiscard]] std::vector<std::string> GetAvailableItemsOnBoards() const override { return available; }
    // Counts the slots holding this id that the filter accepts. An empty filter accepts each slot
    // with a matching id, and the filter is not asked about slots with other ids.
    [[nodiscard]] int32_t GetBoardItemCount(std::string_view id, const SlotFilter& filter) const override {
        int32_t count = 0;
        for (const auto& slot : slots) {
            if (slot.itemDataName == std::string(id) && (!filter || filter(slot))) {
                ++count;
            }
        }
        return count;
    }
    // Kept apart from `slots`: setting one does not change the other, so a test must fill the list
    // that its filter reads.
    std::vector<std::string> available;
    std::vector<Board::ItemDataVariables> slots;
};

class ActiveTasks final : public Platform::Testing::NullTaskController {
public:
    [[nodiscard]] std::vector<std::string> GetActiveTasks() const override { return active; }
    std::vector<std::string> active;
};

// The flags are positional and default to a usable copy: Slot("Tool3", false, true) sits in a
// bubble, Slot("Tool3", false, false, true) is webbed.
Board::ItemDataVariables Slot(const std::string& id, bool boxed = false, bool bubble = false,
                              bool webbed = false) {
    Board::ItemDataVariables slot;
    slot.itemDataName = id;
    slot.boxed = boxed;
    slot.bubble = bubble;
    slot.webbed = webbed;
    return slot;
}

class TeamsGiftingFilterTest : public ::testing::Test {
protected:
    // A main task "Story1" that wants `wanted`; an unknown active id beside it is skipped.
    void MainTaskWants(std::vector<std::string> wanted) {
        // No identifier is set on the task. Its type and level have to match the active id
        // "Story1" given below.
        auto task = std::make_shared<Gameplay::Tasks::TaskData>();
        task->SetType("Story");
        task->SetLevel(1);
        task->WantedItems() = std::move(wanted);
        auto assets = std::make_shared<Gameplay::Tasks::TaskDataAssets>();
        assets->Assets.push_back(task);
        // Replaces the settings pointer, so call this before building a filter. A filter built
        // earlier was given the former settings, without the task.
        taskSettings = std::make_shared<Gameplay::Tasks::TaskSettingsAggregate>(assets);
        tasks->active = {"Gone9", "Story1"};
    }
    // The id must be one of `items`; an unknown one would put a null item into the candidate.
    ItemPtr Candidate(const std::string& id, int32_t helps = 2) const {
        return std::make_shared<const TeamsGiftingRecommendedItem>(
            items->GetItemSettings(id).GetOrElse(nullptr), helps);
    }
    // Returns the ids of the surviving candidates in the order the filter gives them, so
    // comparisons with a list check order as well as membership.
    static std::vector<std::string> Run(TeamsGiftingItemFilter& filter, const std::vector<ItemPtr>& input) {
        std::vector<std::string> kept;
        for (const auto& item : filter.Execute(input)) {
            kept.push_back(item->ItemData()->ID());
        }
        return kept;
    }

    // The gaps matter: Tool has levels 1, 2, 3, 5 and 6 but no 4, and Gem has level 2 alone.
    // ToolBox1 is the one generator, and it spawns the first level of the Tool chain.
    std::shared_ptr<Items::ItemSettingsAggregate> items =
        std::make_shared<Items::ItemSettingsAggregate>(std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{
            Item("ToolBox", 1, {"Tool1"}), Item("Tool", 1), Item("Tool", 2), Item("Tool", 3), Item("Tool", 5),
            Item("Tool", 6), Item("Gem", 2)});
    std::shared_ptr<Boards> boards = std::make_shared<Boards>();
    std::shared_ptr<ActiveTasks> tasks = std::make_shared<ActiveTasks>();
    // Starts without tasks, which is the state the pass-through test relies on.
    std::shared_ptr<Gameplay::Tasks::TaskSettingsAggregate> taskSettings =
        std::make_shared<Gameplay::Tasks::TaskSettingsAggregate>(
            std::make_shared<const Gameplay::Tasks::TaskDataAssets>());
    std::shared_ptr<Quillmoor::Testing::FakeEventsController> events =
        std::make_shared<Quillmoor::Testing::FakeEventsController>();
};

TEST_F(TeamsGiftingFilterTest, AnItemPassesTheGeneratorTestOnlyWhenItsChainStartsFromAGeneratorOnTheBoards) {
    IsSpawnerAvailableForFirstLevelFilter filter(items, boards);
    const std::vector<ItemPtr> input{Candidate("Tool3"), Candidate("Gem2")};
    EXPECT_TRUE(Run(filter, input).empty()) << "no generator on the boards";

    // The same filter object is run again, so it has to read the boards on each run. Tool3 passes
    // because its chain starts at Tool1, which ToolBox1 spawns; Tool2 on the boards is no
    // generator.
    boards->available = {"Tool2", "ToolBox1"};
    EXPECT_EQ(Run(filter, input), (std::vector<std::string>{"Tool3"}))
        << "Gem has no level 1, nor a generator";
}

TEST_F(TeamsGiftingFilterTest, AnItemATaskWantsIsRejectedOnlyWhileEnoughUsableCopiesAreOnTheBoards) {
    // Listing the id twice means two copies are needed, so one usable copy is not enough and the
    // candidate stays.
    MainTaskWants({"Tool3", "Tool3"});
    struct Case {
        const char* name;
        std::vector<Board::ItemDataVariables> slots;
        bool kept;
    };
    // Apart from the single-slot case, each row has two Tool3 slots. The boxed, bubbled and webbed
    // rows keep the candidate because such a copy does not count towards the two.
    const std::vector<Case> cases = {
        {"two usable copies", {Slot("Tool3"), Slot("Tool3")}, false},
        {"one usable copy", {Slot("Tool3")}, true},
        {"one usable, one boxed", {Slot("Tool3"), Slot("Tool3", true)}, true},
        {"one usable, one in a bubble", {Slot("Tool3"), Slot("Tool3", false, true)}, true},
        {"one usable, one webbed", {Slot("Tool3"), Slot("Tool3", false, false, true)}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        boards->slots = test.slots;
        IsNotAvailableEnoughToCompleteTasksFilter filter(boards, tasks, taskSettings, events);
        EXPECT_EQ(Run(filter, {Candidate("Tool3")}).size(), test.kept ? 1u : 0u);
    }
}

TEST_F(TeamsGiftingFilterTest, AWantedLevelAboveTheCandidatesRequestsTheHighestOfItsChainOnOffer) {
    MainTaskWants({"Tool5"});
    IsRequestedByMainTaskFilter filter(tasks, taskSettings, items, events);
    // Tool2 and Tool3 are both below the wanted level 5, and the higher one wins. Gem2 belongs to
    // another chain and drops out.
    EXPECT_EQ(Run(filter, {Candidate("Tool2"), Candidate("Tool3"), Candidate("Gem2")}),
              (std::vector<std::string>{"Tool3"}));
    // Tool6 lies above the wanted level, and Tool3 is then not chosen as a step towards it: the
    // result is empty.
    EXPECT_TRUE(Run(filter, {Candidate("Tool3"), Candidate("Tool6")}).empty())
        << "level 5 itself is wanted, and no candidate is it";
    // An exact match is kept by itself, without the higher Tool6.
    EXPECT_EQ(Run(filter, {Candidate("Tool5"), Candidate("Tool6")}), (std::vector<std::string>{"Tool5"}));
}

TEST_F(TeamsGiftingFilterTest, WithNoTaskOfItsKindARequestFilterPassingThroughHandsItsInputOn) {
    IsRequestedByMainTaskFilter filter(tasks, taskSettings, items, events);
    // Must be set before the run. Without it an empty result stays empty, as in the Tool3 and
    // Tool6 case of the test above.
    filter.PassInputThroughOnEmptyResults();
    EXPECT_EQ(Run(filter, {Candidate("Tool2"), Candidate("Tool3")}),
              (std::vector<std::string>{"Tool2", "Tool3"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Gifting
