#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Engine/Component.h"

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::Board {

class AreaTile;
class GameBoardAreaCloudPresenter;
class Item;

// One board of 7 x 9 cells: the tile layer (cells in slot order, column by column), the icon layer and
// the neighbours of every cell.
class BoardView : public Platform::Engine::Component {
public:
    static constexpr int32_t BOARD_WIDTH = 7;
    static constexpr int32_t BOARD_HEIGHT = 9;
    // The eight neighbour offsets, in the order neighbours are listed.
    static constexpr std::array<std::pair<int32_t, int32_t>, 8> BoxRevealOffsets{
        {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

    using NeighboursLookup = std::unordered_map<const Item*, std::vector<Item*>>;

    Platform::Engine::Transform* TilesParent = nullptr;
    Platform::Engine::Transform* ItemsParent = nullptr;
    Platform::Engine::Transform* AreasParent = nullptr;
    Platform::Engine::Transform* CloudsParent = nullptr;

    [[nodiscard]] Platform::Engine::Transform* GetTilesParent() const { return TilesParent; }
    [[nodiscard]] Platform::Engine::Transform* GetItemsParent() const { return ItemsParent; }
    [[nodiscard]] Platform::Engine::Transform* GetAreasParent() const { return AreasParent; }

    // The cells of the tile layer, in slot order. Kept once every tile has its cell: the rules ask for them
    // many times a frame.
    [[nodiscard]] std::vector<Item*> GetItems() const;
    // The cell at column x, row y of this board; null outside the board.
    [[nodiscard]] Item* GetItem(int32_t x, int32_t y) const;
    [[nodiscard]] NeighboursLookup GenerateNeighboursLookup() const;
    // The cloud over an area tile of this board, in the cloud layer; null without one.
    GameBoardAreaCloudPresenter* GenerateCloudsForArea(AreaTile& tile) const;

    // The largest square cell that fits `columns` x `rows` into the view, spacing and padding taken off.
    [[nodiscard]] static float CalculateMaxCellSize(float width, float height, int32_t columns, int32_t rows,
                                                    float spacingX = 0, float spacingY = 0,
                                                    float horizontalPadding = 0, float verticalPadding = 0);

private:
    mutable std::vector<Item*> cells_;
    mutable const Platform::Engine::Transform* cellsParent_ = nullptr;
};

}  // namespace Tarnwick::Quillmoor::Board
