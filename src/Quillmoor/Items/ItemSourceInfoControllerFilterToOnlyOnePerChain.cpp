/*
 * Reduces the wrapped controller's sources to one item per Type. The sources are first gathered
 * into chains by Type, then the board save is turned into the catalogue items standing on it, and
 * finally each chain picks from those. The save is read on each call, so the answer can change
 * with the board while the sources stay the same.
 */
#include "Quillmoor/Items/ItemSourceInfoControllerFilterToOnlyOnePerChain.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyBoardSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/IItemsConfig.h"

namespace Tarnwick::Quillmoor::Items {

using ItemPtr = std::shared_ptr<const Gameplay::Data::IItemData>;

ItemSourceInfoControllerFilterToOnlyOnePerChain::ItemSourceInfoControllerFilterToOnlyOnePerChain(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig,
    std::shared_ptr<IItemSourceInfoController> wrapped)
    : gameSaveController_(std::move(gameSaveController)),
      itemsConfig_(std::move(itemsConfig)),
      wrapped_(std::move(wrapped)) {}

std::vector<ItemPtr> ItemSourceInfoControllerFilterToOnlyOnePerChain::GetItemSources(
    std::string_view itemID) {
    const auto sources = wrapped_->GetItemSources(itemID);
    // A vector of pairs rather than a map, so that the picks come out in the order in which their
    // chains first appear in the sources.
    std::vector<std::pair<std::string, std::vector<ItemPtr>>> chains;
    for (const auto& source : sources) {
        auto chain = std::find_if(chains.begin(), chains.end(),
                                  [&source](const auto& entry) { return entry.first == source->Type(); });
        if (chain == chains.end()) {
            chains.emplace_back(source->Type(), std::vector<ItemPtr>{});
            // emplace_back may reallocate and invalidate iterators, so the position of the new
            // chain is taken afresh.
            chain = std::prev(chains.end());
        }
        chain->second.push_back(source);
    }

    // What stands on the board, in slot order.
    std::vector<ItemPtr> onBoard;
    // Without a board save onBoard stays empty, and each chain falls back to its first member.
    const auto boardSave = gameSaveController_->GetReadOnlySave()->BoardSave().GetOrElse(nullptr);
    if (boardSave) {
        const auto items = itemsConfig_->ItemConfigs();
        for (const auto& slot : boardSave->BoardItems()) {
            if (!slot.itemDataName || slot.itemDataName->empty()) {
                continue;
            }
            const auto found = std::find_if(items.begin(), items.end(), [&slot](const auto& item) {
                return item->ID() == *slot.itemDataName;
            });
            if (found != items.end()) {
                onBoard.push_back(*found);
            }
        }
    }

    std::vector<ItemPtr> picks;
    for (const auto& [type, members] : chains) {
        ItemPtr pick;
        for (const auto& item : onBoard) {
            const bool member = std::find(members.begin(), members.end(), item) != members.end();
            // Board items count only if they are among the chain's sources. With sources of levels
            // 4, 5 and 6 and a board holding levels 2, 6 and 5 in that order, 2 is passed over, 6
            // is taken and 5 replaces it. On equal levels the earlier slot wins.
            if (item->Type() == type && member && (!pick || item->Level() < pick->Level())) {
                pick = item;
            }
        }
        // members.front() is valid because a chain is created only together with its first source.
        picks.push_back(pick ? pick : members.front());
    }
    return picks;
}

}  // namespace Tarnwick::Quillmoor::Items
