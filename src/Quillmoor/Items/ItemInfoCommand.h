/*
 * Declares a command object whose registration ends with its own lifetime at the latest.
 */
#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::Items {

class IItemSettingsAggregate;
class IItemsController;

// The automation command "show-item-info ID": opens the item's chain screen as a tap on an item's info
// button does.
class ItemInfoCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject =
        Platform::Di::Inject<IItemsController, IItemSettingsAggregate, Platform::Async::CancellationToken>;

    // Used both to register and to unregister, and as the start of the usage and error texts.
    static constexpr const char* CommandName = "show-item-info";

    ItemInfoCommand(std::shared_ptr<IItemsController> itemsController,
                    std::shared_ptr<IItemSettingsAggregate> itemSettings,
                    std::shared_ptr<Platform::Async::CancellationToken> ct);
    ~ItemInfoCommand() override;
    // The registered handler points at one particular object, and a copy with registered_ set
    // would unregister the name under it.
    ItemInfoCommand(const ItemInfoCommand&) = delete;
    ItemInfoCommand& operator=(const ItemInfoCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<IItemsController> itemsController_;
    std::shared_ptr<IItemSettingsAggregate> itemSettings_;
    // Held by value and handed to each popup the command opens.
    Platform::Async::CancellationToken ct_;
    // True from Initialize until Dispose.
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Items
