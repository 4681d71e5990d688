#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Quillmoor/Board/BoardView.h"

namespace Tarnwick::Quillmoor::Board {

class BoardsScrollSnap;
class Item;

// The boards in order; slot i of the board save is cell i here (board 0 holds 0-62, board 1 63-125).
class BoardsCollectionView : public Platform::Engine::Component {
public:
    std::vector<BoardView*> Boards;

    // Throws std::out_of_range past the last board.
    [[nodiscard]] BoardView& Item(std::size_t boardIndex) const;
    // The cell of a global slot; null outside the layout.
    [[nodiscard]] Board::Item* GetItemWithIndex(int32_t index) const;
    [[nodiscard]] std::vector<Board::Item*> GetItems() const;
    // The neighbours of a cell, never across boards; built on first use and kept.
    [[nodiscard]] std::vector<Board::Item*> GetNeighbouringItems(const Board::Item& item);
    [[nodiscard]] const BoardView::NeighboursLookup& GetNeighbouringItemsLookup();

    // The page view, found among the children (inactive ones too) on first use and kept.
    [[nodiscard]] BoardsScrollSnap* BoardsScroller();
    void ChangeBoard(int32_t target);
    [[nodiscard]] int32_t GetActiveBoardIndex();
    // Null when the page has no board.
    [[nodiscard]] BoardView* GetActiveBoard();

private:
    BoardView::NeighboursLookup built_;
    bool lookupBuilt_ = false;
    BoardsScrollSnap* boardsScroller_ = nullptr;
};

}  // namespace Tarnwick::Quillmoor::Board
