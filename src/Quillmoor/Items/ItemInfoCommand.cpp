/*
 * Registers an automation command that looks an item up by its ID and opens its info popup.
 * Initialize puts the handler into the global registry and Dispose takes it out, with registered_
 * linking the two.
 */
#include "Quillmoor/Items/ItemInfoCommand.h"

#include <string>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsController.h"

namespace Tarnwick::Quillmoor::Items {

// A null token becomes a default one, so ct_ can be passed on without a test.
ItemInfoCommand::ItemInfoCommand(std::shared_ptr<IItemsController> itemsController,
                                 std::shared_ptr<IItemSettingsAggregate> itemSettings,
                                 std::shared_ptr<Platform::Async::CancellationToken> ct)
    : itemsController_(std::move(itemsController)),
      itemSettings_(std::move(itemSettings)),
      ct_(ct ? *ct : Platform::Async::CancellationToken()) {}

// The registered handler captures `this`, so it must leave the registry before the object goes.
ItemInfoCommand::~ItemInfoCommand() {
    Dispose();
}

void ItemInfoCommand::Initialize() {
    Platform::Automation::CommandRegistry::Global().Register(
        CommandName, std::string(CommandName) + " ID", 1, 1,
        [this](Platform::Automation::ScriptContext& /*context*/,
               const Platform::Automation::ScriptLine& line) {
            const std::string& id = line.args.front();
            // A missing entry and a null item both end up as null and give the same script error.
            const auto item = itemSettings_->GetItemConfig(id).GetOrElse(nullptr);
            if (item == nullptr) {
                throw Platform::Automation::ScriptFailure::Error(std::string(CommandName) + ": no item '" +
                                                                 id + "'");
            }
            // Not awaited: the command completes at once while the popup's task runs on.
            Platform::Async::Forget(itemsController_->ShowItemInfoPopup(item, ct_));
            return Platform::Async::Task<>::CompletedTask();
        });
    registered_ = true;
}

void ItemInfoCommand::Dispose() {
    // A second call, such as the destructor's after an explicit Dispose, does nothing.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
    }
}

}  // namespace Tarnwick::Quillmoor::Items
