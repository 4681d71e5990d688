/*
 * Declares the controller behind the item discovery queries, which is at once a handler of item
 * activation events. It shares ownership of seven collaborators, one of them the event receiver
 * that Initialize registers with. Calls come in two ways: callers ask or record through the
 * discovery interface, while the receiver reports activated items through Handle. Construction
 * alone does not register it for events; Initialize has to follow.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventReceiver.h"
#include "Quillmoor/Gameplay/GameplayEvents/IItemBecomesActiveEventHandler.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"

namespace Tarnwick::Quillmoor::GameSave {
// These types appear here only inside shared_ptr and template argument lists, which accept
// incomplete types, so their headers are needed only where members are used.
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskManager;
class TaskSettingsAggregate;
class TimeTaskAggregate;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {
class IDailyTaskAggregate;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopAggregate;
}

namespace Tarnwick::Quillmoor::Items {

// Answers discovery questions from the discovery sub-save and records sightings through save commands.
// An item that becomes active on the board loses its "new" mark.
class ItemDiscoveryController final : public IItemDiscoveryController,
                                      public Gameplay::IItemBecomesActiveEventHandler,
                                      public Platform::Di::IInitializable,
                                      public std::enable_shared_from_this<ItemDiscoveryController> {
public:
    using Receiver = Gameplay::IGameplayEventReceiver<Gameplay::IItemBecomesActiveEventHandler>;
    using Inject =
        Platform::Di::Inject<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate, Gameplay::Tasks::ITaskManager,
                             Gameplay::Tasks::TimeTaskAggregate, Gameplay::Tasks::TaskSettingsAggregate,
                             Shop::ShopAggregate, GameSave::IGameSaveController, Receiver>;

    // The parameters match the Inject alias type by type and in the same order, so a change to one
    // list needs the same change in the other.
    ItemDiscoveryController(
        std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate> dailyTaskAggregate,
        std::shared_ptr<Gameplay::Tasks::ITaskManager> taskController,
        std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate> timeTaskAggregate,
        std::shared_ptr<Gameplay::Tasks::TaskSettingsAggregate> taskSettingsAggregate,
        std::shared_ptr<Shop::ShopAggregate> shopAggregate,
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<Receiver> receiver);

    // Registers with the event bus; the bus holds handlers weakly, so this waits until the object is owned.
    void Initialize() override;

    [[nodiscard]] bool IsItemTeased(const Gameplay::Data::IItemData& itemData) const override;
    [[nodiscard]] bool IsItemRevealed(const Gameplay::Data::IItemData& itemData) const override;
    [[nodiscard]] bool IsItemDiscovered(const Gameplay::Data::IItemData& itemData) const override;
    // Takes the bare type and level, for a caller that holds no item data object.
    [[nodiscard]] bool IsItemDiscovered(const std::string& type, int32_t level) const;
    void SetItemDiscovered(const Gameplay::Data::IItemData& itemData) override;
    void SetInitialItemDiscoveries() override;
    [[nodiscard]] HighestDiscoveredLevels GetHighestDiscoveredLevelPerItemType() const override;

    // The item comes as a shared_ptr by value, so a coroutine body keeps it alive across
    // suspension even if the sender lets go.
    Platform::Async::Task<> Handle(std::shared_ptr<const Gameplay::Data::IItemData> itemData,
                                   Platform::Async::CancellationToken ct) override;

private:
    std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate> dailyTaskAggregate_;
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskController_;
    std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate> timeTaskAggregate_;
    std::shared_ptr<Gameplay::Tasks::TaskSettingsAggregate> taskSettingsAggregate_;
    std::shared_ptr<Shop::ShopAggregate> shopAggregate_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    // A strong reference to the bus makes no ownership cycle, because the bus keeps its handlers
    // weakly.
    std::shared_ptr<Receiver> receiver_;
};

}  // namespace Tarnwick::Quillmoor::Items
