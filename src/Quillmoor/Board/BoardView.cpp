/*
 * Reads a board's cells from the child order of its tile layer, lists the neighbours of each cell,
 * puts clouds over area tiles and sizes square cells for a view. GetItem turns coordinates into a
 * child index, and GenerateNeighboursLookup goes through it for a cell and its surroundings alike.
 * GetItems walks the same children but keeps a complete result in mutable members, so later const
 * calls can skip the walk.
 */
#include "Quillmoor/Board/BoardView.h"

#include <algorithm>
#include <cmath>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/AreaTile.h"
#include "Quillmoor/Board/GameBoardAreaCloudPresenter.h"
#include "Quillmoor/Board/IAreaDataConfig.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemManager.h"

#include <fmt/format.h>

namespace Tarnwick::Quillmoor::Board {

std::vector<Item*> BoardView::GetItems() const {
    if (TilesParent == nullptr) {
        return {};
    }
    const auto tiles = static_cast<std::size_t>(TilesParent->ChildCount());
    // The kept list is reused only while the layer is the same object and still has as many
    // children as the list has cells; an added tile forces a new walk.
    if (cellsParent_ == TilesParent && cells_.size() == tiles) {
        return cells_;
    }
    std::vector<Item*> cells;
    for (int i = 0; i < TilesParent->ChildCount(); ++i) {
        if (auto* cell = TilesParent->GetChild(i)->GetGameObject().GetComponent<Item>()) {
            cells.push_back(cell);
        }
    }
    // A layer still being filled is read afresh next time.
    if (cells.size() == tiles) {
        cells_ = cells;
        cellsParent_ = TilesParent;
    }
    return cells;
}

Item* BoardView::GetItem(int32_t x, int32_t y) const {
    // Checking both ranges before the index is built matters: (0, 9) would otherwise become child
    // 9, which is cell (1, 0).
    if (TilesParent == nullptr || x < 0 || x >= BOARD_WIDTH || y < 0 || y >= BOARD_HEIGHT) {
        return nullptr;
    }
    // y runs fastest: (2, 3) is child 3 + 2 * 9 = 21, and the last cell, (6, 8), is child 62.
    const int index = y + x * BOARD_HEIGHT;
    if (index >= TilesParent->ChildCount()) {
        return nullptr;
    }
    return TilesParent->GetChild(index)->GetGameObject().GetComponent<Item>();
}

BoardView::NeighboursLookup BoardView::GenerateNeighboursLookup() const {
    NeighboursLookup lookup;
    for (int32_t x = 0; x < BOARD_WIDTH; ++x) {
        for (int32_t y = 0; y < BOARD_HEIGHT; ++y) {
            const Item* cell = GetItem(x, y);
            if (cell == nullptr) {
                TWDebug::LogError(fmt::format("Failed to find an item with coords: ({0}, {1})", x, y));
                continue;
            }
            // GetItem returns null past the edges, so on a full board a corner lists 3 neighbours,
            // another edge cell 5 and an inner cell 8.
            auto& neighbours = lookup[cell];
            for (const auto& [dx, dy] : BoxRevealOffsets) {
                if (auto* neighbour = GetItem(x + dx, y + dy)) {
                    neighbours.push_back(neighbour);
                }
            }
        }
    }
    return lookup;
}

GameBoardAreaCloudPresenter* BoardView::GenerateCloudsForArea(AreaTile& tile) const {
    const auto* tileRect = tile.GetGameObject().GetComponent<Platform::Ui::RectTransform>();
    if (CloudsParent == nullptr || tileRect == nullptr || tile.AreaData == nullptr) {
        return nullptr;
    }
    auto& cloud = GameBoardAreaCloudPresenter::CreateFromTemplate(*CloudsParent);
    const auto color =
        ItemManager::instance != nullptr ? ItemManager::instance->cloudColor : Platform::Ui::Color::White();
    cloud.Init(*tileRect, tile.AreaData->UnlockLevel(), color);
    tile.SetVisualCounterpart(&cloud);
    return &cloud;
}

// Spacing counts only between cells, while each padding is the total for its axis. With 1000 x
// 1300, 7 x 9 cells, spacing 10 and padding 40, the width gives 900 / 7 = 128.6 and the height
// 1180 / 9 = 131.1, so the result is 128.
float BoardView::CalculateMaxCellSize(float width, float height, int32_t columns, int32_t rows,
                                      float spacingX, float spacingY, float horizontalPadding,
                                      float verticalPadding) {
    if (columns <= 0 || rows <= 0) {
        return 0.0F;
    }
    const float availableWidth = width - spacingX * static_cast<float>(columns - 1) - horizontalPadding;
    const float availableHeight = height - spacingY * static_cast<float>(rows - 1) - verticalPadding;
    // Rounding down keeps the whole grid inside the view; a view smaller than its spacing and
    // padding gives 0 instead of a negative size.
    return std::floor(std::max(0.0F, std::min(availableWidth / static_cast<float>(columns),
                                              availableHeight / static_cast<float>(rows))));
}

}  // namespace Tarnwick::Quillmoor::Board
