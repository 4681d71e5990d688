/*
 * Checks how the delivery list comparer orders pairs of tasks, nulls included. Completeness comes
 * from a set of ids in a fake task manager and event chains from a fake events controller, so a
 * test switches a rule on by naming ids and chains. A negative result puts the first task earlier.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Quillmoor/Gameplay/Tasks/DeliveryListComparer.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Support/FakeEventsController.h"
#include "Support/NullTaskManager.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

class CompletableTasks final : public Platform::Testing::NullTaskManager {
public:
    bool CheckIfTaskComplete(const TaskPtr& task, bool /*updateVisual*/) override {
        return ids.count(task->GetId()) > 0;
    }
    std::set<std::string> ids;
};

std::shared_ptr<TaskData> Task(const std::string& chain, int32_t itemsGot) {
    auto task = std::make_shared<TaskData>();
    task->SetType(chain);
    task->SetLevel(1);
    task->itemsGot = itemsGot;
    return task;
}

TEST(DeliveryListComparerTest, CompletableThenEventChainsThenMoreFoundItemsAndNullsFirst) {
    auto tasks = std::make_shared<CompletableTasks>();
    auto events = std::make_shared<Testing::FakeEventsController>();
    const DeliveryListComparer comparer(events, tasks);
    // Both fakes are filled after the comparer is built, so it has to consult them during Compare
    // instead of copying them in its constructor.
    events->eventChains = {"Event", "Fair"};
    tasks->ids = {"Ready1", "Event1", "Other1"};

    struct Case {
        const char* name;
        std::shared_ptr<TaskData> x;
        std::shared_ptr<TaskData> y;
        int sign;
    };
    // The first pair sets the rules against each other: Ready1 with 0 found items precedes Fair1
    // with 9, although Fair is an event chain.
    const Case cases[] = {
        {"completable first, whatever else", Task("Ready", 0), Task("Fair", 9), -1},
        {"not completable after", Task("Waiting", 5), Task("Ready", 0), 1},
        {"both completable: the event's chain first", Task("Other", 3), Task("Event", 0), 1},
        {"alike but found items: 3 before 1", Task("Waiting", 3), Task("Slow", 1), -1},
        {"all keys alike", Task("Waiting", 2), Task("Slow", 2), 0},
        {"null first", nullptr, Task("Ready", 0), -1},
        {"a task after null", Task("Ready", 0), nullptr, 1},
        {"two nulls", nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        const int result = comparer.Compare(c.x, c.y);
        // Reduces the result to its sign, because its size carries no meaning: 8 gives 1 - 0 = 1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.name;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
