/*
 * Sells the selected item and lets the latest sale be undone. Selling pays the price, empties the
 * cell and remembers the cell together with its item data; the undo takes the price back and puts
 * that same data in place. Just one sale is remembered, so the next one overwrites it, and the
 * undo lapses if something else has filled the cell.
 */
#include <memory>

#include "Quillmoor/Board/IBoardResources.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"

namespace Tarnwick::Quillmoor::Board {

using Gameplay::SoundDefinitions;

void ItemManager::SellSelectedItem() {
    Item* cell = selected;
    if (cell == nullptr || !cell->ItemData()) {
        return;
    }
    const auto data = cell->ItemData();
    // A press the bar showed for an item that has changed since sells nothing.
    if (!data->Sellable) {
        return;
    }
    // Init has to supply the record, because the sell transaction below dereferences it.
    if (!data->itemDataVariables) {
        data->Init();
    }
    const int32_t price = PlayerResources::IResourceManager::GetItemSellPrice(*data, false);
    const auto transaction =
        services.transactionEventFactory
            ? services.transactionEventFactory->CreateSellTransaction(*data->itemDataVariables)
            : nullptr;
    const bool paid = services.resources && services.resources->AddMoney(price, cell->WorldPosition());
    // The transaction is confirmed after the money has been added, so a sale that paid nothing
    // isn't reported.
    if (paid && transaction && services.transactionController) {
        services.transactionController->ConfirmTransaction(transaction);
    }
    // Both fields are set for RevertSoldItem; the shared pointer keeps the item alive once the
    // cell is cleared.
    lastSoldItem = cell;
    LastSoldItemData = data;
    cell->SetItemData(nullptr);
    cell->UpdateData(false);
    if (cell->Presenter != nullptr) {
        cell->Presenter->Shrink();
    }
    Deselect();
    PlaySound(SoundDefinitions::SoundType::ItemSell);
}

void ItemManager::RevertSoldItem() {
    if (!RevertingSellActive()) {
        return;
    }
    Item* cell = lastSoldItem;
    const auto data = LastSoldItemData;
    if (!cell->IsEmpty()) {
        // Something took the place meanwhile: the sale stands.
        lastSoldItem = nullptr;
        LastSoldItemData = nullptr;
        return;
    }
    // Computed from the same data with the same flag as in the sale, so the amount taken back
    // follows the same rule.
    const int32_t price = PlayerResources::IResourceManager::GetItemSellPrice(*data, false);
    // A sale for nothing took no coins and reported nothing, so its undo gives nothing back either.
    if (price != 0 && !(services.resources && services.resources->AddMoney(-price, {}))) {
        // The coins are taken before the item returns. When that fails the cell stays empty and
        // the remembered sale is kept.
        return;
    }
    const auto transaction =
        price != 0 && services.transactionEventFactory && data->itemDataVariables
            ? services.transactionEventFactory->CreateSellRevertTransaction(*data->itemDataVariables)
            : nullptr;
    cell->SetItemData(data);
    cell->UpdateData(false);
    if (transaction && services.transactionController) {
        services.transactionController->ConfirmTransaction(transaction);
    }
    SelectItem(cell);
    lastSoldItem = nullptr;
    LastSoldItemData = nullptr;
    PlaySound(SoundDefinitions::SoundType::ItemUndoSell);
}

}  // namespace Tarnwick::Quillmoor::Board
