/*
 * Wraps an item source controller and narrows its answer by what the game save says is on the
 * board. The item catalogue turns the names saved in the board slots into definitions, which can
 * then be compared with the wrapped controller's sources.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Items/IItemSourceInfoController.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemsConfig;
}

namespace Tarnwick::Quillmoor::Items {

// One source per chain: the lowest level the player has on the board, else the first of the chain.
class ItemSourceInfoControllerFilterToOnlyOnePerChain final : public IItemSourceInfoController {
public:
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController, Gameplay::Data::IItemsConfig,
                                        IItemSourceInfoController>;

    ItemSourceInfoControllerFilterToOnlyOnePerChain(
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig,
        std::shared_ptr<IItemSourceInfoController> wrapped);

    // No sources from the wrapped controller give an empty list.
    [[nodiscard]] std::vector<std::shared_ptr<const Gameplay::Data::IItemData>> GetItemSources(
        std::string_view itemID) override;

private:
    // Asked for the current save on each query; no board state is kept here.
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig_;
    std::shared_ptr<IItemSourceInfoController> wrapped_;
};

}  // namespace Tarnwick::Quillmoor::Items
