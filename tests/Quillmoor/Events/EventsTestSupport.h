#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Di/Container.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"
#include "Quillmoor/Events/EventConfig.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigDeserializer.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Support/MemorySaveController.h"
#include "Support/NullTaskManager.h"

namespace Tarnwick::Quillmoor::Events::Testing {

// The rows of an "EventsConfig" table, read as the game reads them.
inline std::vector<std::shared_ptr<const IEventConfig>> ReadRows(const std::string& table) {
    const auto parsed = Platform::Json::Parse(table);
    // A table that does not parse throws at once, so a typo in a test's JSON cannot pass for an
    // empty schedule.
    if (!parsed.Ok()) {
        throw std::runtime_error("test table does not parse");
    }
    // The deserializer is handed a pointer to this local, so it has to stay alive until the rows
    // have been read.
    const Platform::Json::JsonValue value = parsed.Value();
    OnlinePlay::ConfigDeserializer deserializer;
    std::vector<std::shared_ptr<const IEventConfig>> rows;
    for (auto& row : deserializer.DeserializeAssetListSkippingBadRows<EventConfig>(
             OnlinePlay::IConfigDeserializer::Content(&value), "EventsConfig")) {
        // Rows keep the order in which the deserializer yields them. Each is moved into its own
        // shared, read-only object, because the schedule is bound to a list of interface pointers.
        rows.push_back(std::make_shared<const EventConfig>(std::move(row)));
    }
    return rows;
}

using Tarnwick::Quillmoor::Testing::MemorySaveController;

// The level is a plain public field, so a test can raise it between two idle points; experience
// stays at zero.
class FakePlayerLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    int32_t level = 1;
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
};

// The idle pipeline without a board: a test runs an idle point by hand.
class ManualIdlePipeline final : public ApplicationFlow::IApplicationFlowController {
public:
    void RegisterIdleHandler(
        std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler> idleHandler) override {
        // Duplicates are not filtered: a handler registered twice is called twice at each idle
        // point.
        handlers.push_back(std::move(idleHandler));
    }
    void UnRegisterIdleHandler(
        const std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>& idleHandler) override {
        // Removes every entry equal to this pointer, so one call also undoes a double
        // registration. An unknown handler changes nothing.
        std::erase(handlers, idleHandler);
    }
    void RunIdlePoint() {
        // The walk goes over a copy, so a handler may register or unregister others, or itself,
        // without invalidating the loop. A handler removed during the walk still runs in this
        // pass, and one added during it waits for the next. The copy also keeps the handlers alive
        // until the pass ends. What Handle returns is dropped, so a caller that needs later work
        // finished has to wait for it by other means.
        for (const auto& handler : std::vector(handlers)) {
            (void)handler->Handle({});
        }
    }
    std::vector<std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>> handlers;
};

// Hands out a reference to its own event, so a test raises a pause or a resume by invoking the
// public field directly.
class FakePauseMediator final : public PlayerLoop::IApplicationPauseChangedEngineEventMediator {
public:
    [[nodiscard]] Platform::Event<bool>& OnApplicationPauseChanged() override { return changed; }
    Platform::Event<bool> changed;
};

// Active task ids as the save holds them, and the catalogue that knows some of them.
class FakeTasks final : public Gameplay::Tasks::ITaskController,
                        public Platform::Testing::NullTaskManager,
                        public Gameplay::Tasks::ITaskSettingsAggregate {
public:
    std::vector<std::string> active;
    // Maps a task id to the type its configuration reports. The transparent comparator lets
    // GetTaskConfig search with a string view without building a string.
    std::map<std::string, std::string, std::less<>> chainOfTask;
    // Collects the ids passed to RemoveTask in call order, including ids that were not active and
    // repeated calls.
    std::vector<std::string> removed;

    [[nodiscard]] std::vector<std::string> GetActiveTasks() const override { return active; }
    void RemoveTask(std::string_view taskId) override {
        removed.emplace_back(taskId);
        // The id is copied into a string first, so the erase still compares against the right text
        // if the view points into the active list itself. All equal entries go.
        std::erase(active, std::string(taskId));
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<Gameplay::Tasks::TaskData>> GetTaskConfig(
        std::string_view taskID) const override {
        // With chainOfTask holding "t1" mapped to "fair", asking for "t1" gives a task of type
        // "fair", and asking for "t2" gives an empty option. That is how a test describes an id
        // the save still holds but the catalogue no longer knows.
        const auto found = chainOfTask.find(taskID);
        if (found == chainOfTask.end()) {
            return {};
        }
        // A new object is built on each call, so a caller that changes it does not affect later
        // lookups.
        auto task = std::make_shared<Gameplay::Tasks::TaskData>();
        task->SetType(found->second);
        return task;
    }

    [[nodiscard]] std::vector<std::shared_ptr<const GameSave::ITaskSaveTask>> GetActiveSaveTasks()
        const override {
        // This and most of the remaining overrides give fixed, empty answers, whatever the active
        // list contains.
        return {};
    }
    [[nodiscard]] bool IsTaskCompleted(std::string_view /*taskId*/) const override { return false; }
    [[nodiscard]] std::vector<std::string> GetCompletedTasksInChain(
        std::string_view /*chainId*/) const override {
        return {};
    }
    void RegisterInstance(Gameplay::Tasks::ITaskManager* /*taskManager*/) override {}
    // Blockers always count as completed, so they never hold a task back in these tests.
    [[nodiscard]] bool AreBlockersCompleted(std::string_view /*taskId*/) const override { return true; }
    [[nodiscard]] Tarnwick::Common::Option<int32_t> GetLevelUpTaskUnlockLevel(
        std::string_view /*taskId*/) const override {
        return {};
    }
    [[nodiscard]] std::vector<std::string> GetBlockerTasks(std::string_view /*taskId*/) const override {
        return {};
    }
    void AcceptTaskChain(std::string_view /*chainId*/) override {}
    [[nodiscard]] TaskList GetTasksByType(std::string_view /*type*/) const override { return {}; }
    [[nodiscard]] std::shared_ptr<Gameplay::Tasks::TaskData> GetTaskByIdentifier(
        std::string_view /*target*/) const override {
        // Throws instead of returning null, so code that takes this route with a saved id fails
        // loudly.
        throw std::logic_error("ids from the save go through GetTaskConfig");
    }
    [[nodiscard]] std::vector<std::string> GetTaskChainTypes() const override { return {}; }
    [[nodiscard]] std::vector<std::string> GetTaskChain(std::string_view /*chainId*/) const override {
        return {};
    }
    [[nodiscard]] bool IsLoopingTask(std::string_view /*taskId*/) const override { return false; }

protected:
    [[nodiscard]] std::shared_ptr<const Gameplay::Tasks::TaskAttribute> GetAttribute(
        std::string_view /*taskId*/, std::type_index /*type*/) const override {
        return nullptr;
    }
};

// The schedule's neighbours in a bare game context: the table, the save, the clock, the player's level,
// the idle points, the tasks (one double for the controller, the manager and the catalogue) and the
// context's token.
template <class TTasks>
void BindScheduleDoubles(Platform::Di::Container& container, const std::string& table,
                         std::shared_ptr<GameSave::IGameSaveController> saves,
                         std::shared_ptr<Tarnwick::Time::ITimeController> clock,
                         std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> level,
                         std::shared_ptr<ApplicationFlow::IApplicationFlowController> idle,
                         const std::shared_ptr<TTasks>& tasks,
                         const Platform::Async::CancellationToken& token) {
    // The table is read during this call, so a malformed one throws here before the other services
    // are bound. The whole list is bound as a single instance, not row by row.
    container.Bind<std::vector<std::shared_ptr<const IEventConfig>>>().FromInstance(
        std::make_shared<std::vector<std::shared_ptr<const IEventConfig>>>(ReadRows(table)));
    container.Bind<GameSave::IGameSaveController>().FromInstance(std::move(saves));
    container.Bind<Tarnwick::Time::ITimeController>().FromInstance(std::move(clock));
    container.Bind<PlayerLevel::IPlayerLevelAggregate>().FromInstance(std::move(level));
    container.Bind<ApplicationFlow::IApplicationFlowController>().FromInstance(std::move(idle));
    // One object is bound under all three task interfaces, so a removal made through one is
    // visible through the others. TTasks must therefore convert to each of them, which is why this
    // is a template.
    container.Bind<Gameplay::Tasks::ITaskController>().FromInstance(tasks);
    container.Bind<Gameplay::Tasks::ITaskManager>().FromInstance(tasks);
    container.Bind<Gameplay::Tasks::ITaskSettingsAggregate>().FromInstance(tasks);
    // FromInstance takes a shared pointer, so the token is copied into one of its own.
    container.Bind<Platform::Async::CancellationToken>().FromInstance(
        std::make_shared<Platform::Async::CancellationToken>(token));
}

}  // namespace Tarnwick::Quillmoor::Events::Testing
