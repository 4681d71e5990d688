#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/DailyTasks/IDailyTaskController.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/SaveTestSupport.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Signals/DailyTaskNotificationUpdateSignal.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Tasks/ActiveTaskRemovedSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTaskCompleteButtonPressSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITasksAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/TaskCompletedSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskController.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/TaskDiscardedSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskController.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerLevel/PlayerLevelConfig.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/UI/INotificationHandler.h"
#include "Support/MemorySaveController.h"
#include "Support/NullDailyTaskAggregate.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::Testing {

using Tarnwick::Quillmoor::Testing::MemorySaveController;

// A document whose task sub-save is `taskSave` (JSON of the sub-save; empty: none).
inline std::shared_ptr<GameSave::PlayerSave> SaveWithTasks(const std::string& taskSave) {
    return GameSave::Tests::ReadSave(taskSave.empty() ? "{}" : R"({"taskSave":)" + taskSave + "}");
}

// Definitions read from rows of the table "TaskData".
inline std::shared_ptr<TaskDataAssets> Catalogue(const char* rows) {
    const auto parsed = Platform::Json::JsonValue::parse(rows);
    return std::make_shared<TaskDataAssets>(TaskDataAssets::FromRows({parsed.begin(), parsed.end()}));
}

inline std::shared_ptr<const PlayerLevel::IPlayerLevelConfig> LevelRow(int32_t level,
                                                                       std::vector<std::string> taskUnlocks) {
    auto row = std::make_shared<PlayerLevel::PlayerLevelConfig>();
    row->level = level;
    row->taskUnlocks = std::move(taskUnlocks);
    return row;
}

class FakeLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    int32_t level = 1;
};

// Daily chains listing the given task ids.
class FakeDailyTasks final : public Platform::Testing::NullDailyTaskAggregate {
public:
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<TaskData>> GetActiveModelsActiveTaskData()
        const override {
        return current ? Tarnwick::Common::Option<std::shared_ptr<TaskData>>(current)
                       : Tarnwick::Common::Option<std::shared_ptr<TaskData>>();
    }
    [[nodiscard]] bool HasDailyTaskSetting(std::string_view taskId) const override {
        return listed.count(std::string(taskId)) > 0;
    }
    std::set<std::string> listed;
    std::shared_ptr<TaskData> current;
};

// Shipment records by task id.
class FakeShipments final : public TimeTaskAggregate {
public:
    struct Record {
        bool started = false;
        bool ended = false;
        int32_t secondsLeft = 0;
    };
    [[nodiscard]] bool HasTimeTaskModel(std::string_view taskId) const override {
        return records.count(std::string(taskId)) > 0;
    }
    [[nodiscard]] bool StartedDelivery(std::string_view taskId) const override {
        return HasTimeTaskModel(taskId) && records.at(std::string(taskId)).started;
    }
    [[nodiscard]] bool EndedDelivery(std::string_view taskId) const override {
        return HasTimeTaskModel(taskId) && records.at(std::string(taskId)).ended;
    }
    [[nodiscard]] int32_t GetSecondsTillDeliveryDone(std::string_view taskId) const override {
        return records.at(std::string(taskId)).secondsLeft;
    }
    [[nodiscard]] std::vector<int32_t> GetUnlockLevels() const override { return unlockLevels; }
    std::map<std::string, Record> records;
    std::vector<int32_t> unlockLevels;
};

// The shipment tasks it was asked to give a record, and those whose record it was asked to delete, in order.
class RecordingShipmentController final : public TimeTaskController {
public:
    void TryToStartShipmentTask(std::string_view taskId) override { started.emplace_back(taskId); }
    void DeleteTimeTaskModel(std::string_view taskId) override { deleted.emplace_back(taskId); }
    void DeleteTimeTaskModel(const std::function<bool(const TaskData&)>& /*predicate*/) override {
        ++predicateDeletions;
    }
    std::vector<std::string> started;
    std::vector<std::string> deleted;
    int predicateDeletions = 0;
};

// Records the items whose discovery was asked for, by id.
class RecordingDiscovery final : public Items::IItemDiscoveryController {
public:
    [[nodiscard]] bool IsItemTeased(const Data::IItemData& /*itemData*/) const override { return true; }
    [[nodiscard]] bool IsItemRevealed(const Data::IItemData& /*itemData*/) const override { return false; }
    [[nodiscard]] bool IsItemDiscovered(const Data::IItemData& /*itemData*/) const override { return false; }
    void SetItemDiscovered(const Data::IItemData& itemData) override { discovered.push_back(itemData.ID()); }
    void SetInitialItemDiscoveries() override {}
    [[nodiscard]] Items::HighestDiscoveredLevels GetHighestDiscoveredLevelPerItemType() const override {
        return Items::HighestDiscoveredLevels(nullptr);
    }
    std::vector<std::string> discovered;
};

class FakeCoins final : public PlayerResources::IPlayerResourceProvider {
public:
    [[nodiscard]] int32_t GetResourcesByCode(std::string_view code) const override {
        return code == "SC" ? coins : 0;
    }
    [[nodiscard]] int32_t GetCoins() const override { return coins; }
    [[nodiscard]] int32_t GetGems() const override { return 0; }
    [[nodiscard]] int32_t GetEnergy() const override { return 0; }
    [[nodiscard]] int32_t GetMaxEnergy() const override { return 0; }
    [[nodiscard]] int32_t GetExperience() const override { return 0; }
    int32_t coins = 0;
};

class FakeDailyController final : public Quillmoor::DailyTasks::IDailyTaskController {
public:
    void UpdateModels() override {}
    [[nodiscard]] bool IsAnyDailyTaskActive() const override { return active; }
    void DailyTaskCompleteButtonPressSignalHandler(
        const DailyTaskCompleteButtonPressSignal& /*signal*/) override {}
    void CompleteCurrentDailyTaskPart() override {
        ++partsCompleted;
        if (onCompletePart) {
            onCompletePart();
        }
    }
    bool active = false;
    int partsCompleted = 0;
    std::function<void()> onCompletePart;
};

// The started tasks' ids, in order.
class RecordingTasksAnalytics final : public ITasksAnalyticsController {
public:
    void SendTaskStarted(const TaskData& taskData) override { started.push_back(taskData.GetId()); }
    void SendTaskCompleted(const TaskData& /*taskData*/) override {}
    void SendTaskVisualProgressionTapped(const TaskData& /*taskData*/) override {}
    void SendDailyTaskCompleted(std::string_view /*id*/) override {}
    std::vector<std::string> started;
};

// The task controller and the scene's task manager over a save in memory, the catalogue, the level table
// and a signal bus declaring the level-up, the discard and the removal signals. Build() makes the manager
// on `host`; until then the controller stands alone.
class TaskWorld {
public:
    explicit TaskWorld(const char* catalogueRows = "[]", const std::string& taskSave = {})
        : saves(std::make_shared<MemorySaveController>(SaveWithTasks(taskSave))),
          assets(Catalogue(catalogueRows)),
          settings(std::make_shared<TaskSettingsAggregate>(assets)) {
        container_ = Platform::Di::Container::Create();
        container_->Install<Platform::Di::SignalBusInstaller>();
        container_->DeclareSignal<PlayerLevel::PlayerLevelUpSignal>();
        container_->DeclareSignal<TaskDiscardedSignal>();
        container_->DeclareSignal<ActiveTaskRemovedSignal>();
        container_->DeclareSignal<TaskCompletedSignal>();
        container_->DeclareSignal<Signals::DailyTaskNotificationUpdateSignal>();
        container_->DeclareSignal<Signals::PlaySoundSignal>();
        bus = container_->Resolve<Platform::Di::SignalBus>();
        removed_ = bus->Subscribe<ActiveTaskRemovedSignal>(
            [this](const ActiveTaskRemovedSignal& signal) { removedIds.push_back(signal.TaskId()); });
        controller = std::make_shared<TaskController>(bus, saves, settings, levelTable);
        controller->Initialize();
    }

    // The scene's task manager on a new object under `parent` (null: a scene root), set up as the game does.
    TaskManager& Build(Platform::Engine::Transform* parent = nullptr) {
        auto* object = Platform::Engine::GameObject::Create("TaskManager", parent);
        manager = &object->AddComponent<TaskManager>();
        SetUpManager();
        return *manager;
    }
    // Sets the built manager up again with the current services (after a test gave `tutorial`).
    void SetUpManager() {
        manager->Setup(saves, discovery, coins, controller, daily, dailyController,
                       std::make_shared<Items::ItemSettingsAggregate>(items), level, bus, nullptr, assets,
                       settings, shipments, shipmentController, nullptr, nullptr, analytics, nullptr,
                       notifications, itemManager ? itemManager : SceneBoard(), nullptr, tutorial,
                       infoManager);
    }

    // The record of `taskId` in the task sub-save, as JSON; "none" without one.
    [[nodiscard]] std::string Record(const std::string& taskId) const {
        const auto json = Platform::Json::JsonValue::parse(saves->SubSaveJson("taskSave"));
        if (json.is_object()) {
            for (const auto& task : json["Tasks"]) {
                if (task.value("TaskID", "") == taskId) {
                    return task.dump();
                }
            }
        }
        return "none";
    }

    // The board the manager hands rewards to and checks; unless a test gives one, the scene's board rules
    // object when a test built one, as the game context binds it.
    std::shared_ptr<Board::IItemManager> itemManager;
    [[nodiscard]] static std::shared_ptr<Board::IItemManager> SceneBoard() {
        auto* board = Board::ItemManager::instance;
        return board != nullptr ? Platform::Di::NonOwning<Board::IItemManager>(board) : nullptr;
    }

    std::shared_ptr<MemorySaveController> saves;
    // The scene's tutorial the manager tells of claimable tasks and completions; none unless a test gives
    // one.
    std::shared_ptr<PromptTutorial::ITutorial> tutorial;
    // The main screen whose task panel follows every check; none unless a test gives one.
    std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager;
    // The badges the manager counts again; none unless a test places them.
    std::shared_ptr<Quillmoor::UI::INotificationHandler> notifications;
    std::shared_ptr<TaskDataAssets> assets;
    std::shared_ptr<TaskSettingsAggregate> settings;
    std::shared_ptr<PlayerLevel::PlayerLevelTable> levelTable =
        std::make_shared<PlayerLevel::PlayerLevelTable>(
            std::vector<std::shared_ptr<const PlayerLevel::IPlayerLevelConfig>>{});
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<TaskController> controller;
    std::shared_ptr<FakeLevel> level = std::make_shared<FakeLevel>();
    std::shared_ptr<FakeDailyTasks> daily = std::make_shared<FakeDailyTasks>();
    std::shared_ptr<FakeShipments> shipments = std::make_shared<FakeShipments>();
    std::shared_ptr<RecordingShipmentController> shipmentController =
        std::make_shared<RecordingShipmentController>();
    std::shared_ptr<FakeDailyController> dailyController = std::make_shared<FakeDailyController>();
    std::shared_ptr<RecordingDiscovery> discovery = std::make_shared<RecordingDiscovery>();
    std::shared_ptr<FakeCoins> coins = std::make_shared<FakeCoins>();
    std::shared_ptr<RecordingTasksAnalytics> analytics = std::make_shared<RecordingTasksAnalytics>();
    // The item catalogue the manager looks wanted ids up in.
    std::vector<std::shared_ptr<Data::ItemData>> items;
    TaskManager* manager = nullptr;
    // The ids of every ActiveTaskRemovedSignal, in order.
    std::vector<std::string> removedIds;

private:
    std::shared_ptr<Platform::Di::Container> container_;
    Platform::Subscription removed_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::Testing
