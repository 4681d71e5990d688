#include "Quillmoor/Board/ItemManager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/ContentGenerator.h"
#include "Quillmoor/Board/GameBoardVisualConfig.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Items/ItemPresenter.h"

namespace Tarnwick::Quillmoor::Board {

ItemManager* ItemManager::instance = nullptr;

void ItemManager::Awake() {
    instance = this;
}

void ItemManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void ItemManager::LinkItemsToVisuals() const {
    if (Boards == nullptr) {
        return;
    }
    for (const auto* board : Boards->Boards) {
        if (board == nullptr || board->ItemsParent == nullptr) {
            continue;
        }
        const auto cells = board->GetItems();
        for (std::size_t i = 0; i < cells.size() && static_cast<int>(i) < board->ItemsParent->ChildCount();
             ++i) {
            auto& icon = board->ItemsParent->GetChild(static_cast<int>(i))->GetGameObject();
            cells[i]->Presenter = icon.GetComponent<Items::ItemPresenter>();
            cells[i]->SetItemData(cells[i]->ItemData());  // redraw with the linked icon
        }
    }
}

GameBoardVisualConfig ItemManager::ConfigOf(const Item& cell) {
    return ContentGenerator::GetConfigForGrid(cell.GridIndex).GetOrElse(GameBoardVisualConfig());
}

Platform::Ui::Color ItemManager::GetTileWebbedBackgroundColor(const Item& cell) const {
    return ConfigOf(cell).tileWebbedBackgroundColor;
}
std::string ItemManager::GetTileWebbedBackgroundSprite(const Item& cell) const {
    return ConfigOf(cell).TileWebbedBackgroundSprite;
}
Platform::Ui::Color ItemManager::GetTileSpawnerBoostColor(const Item& cell) const {
    return ConfigOf(cell).tileSpawnerBoostColor;
}
std::string ItemManager::GetTileSpawnerBoostSprite(const Item& cell) const {
    return ConfigOf(cell).TileSpawnerBoostBackgroundSprite;
}
Platform::Ui::Color ItemManager::GetTileNormalColor(const Item& cell) const {
    return ConfigOf(cell).tileNormalColor;
}
std::string ItemManager::GetTileNormalSprite(const Item& cell) const {
    return ConfigOf(cell).TileNormalBackgroundSprite;
}
Platform::Ui::Color ItemManager::GetTileVariableColor(const Item& cell) const {
    return ConfigOf(cell).tileVariableColor;
}
std::string ItemManager::GetTileVariableSprite(const Item& cell) const {
    return ConfigOf(cell).TileVariableBackgroundSprite;
}
Platform::Ui::Color ItemManager::GetTileWebbedOverlayColor(const Item& cell) const {
    return ConfigOf(cell).itemWebbedColor;
}
std::string ItemManager::GetTileWebbedOverlaySprite(const Item& cell) const {
    return ConfigOf(cell).TileWebbedOverlaySprite;
}

}  // namespace Tarnwick::Quillmoor::Board
