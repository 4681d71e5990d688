/*
 * Joins the separate boards into one run of cells and one neighbour lookup, and passes page turns
 * on to the scroller. Cell queries go through each BoardView in the order of Boards, while the
 * active board is found from the scroller's current page. The lookup and the scroller are both
 * fetched on first need and then held in members.
 */
#include "Quillmoor/Board/BoardsCollectionView.h"

#include <stdexcept>

#include "Quillmoor/Board/BoardsScrollSnap.h"
#include "Quillmoor/Board/Item.h"

namespace Tarnwick::Quillmoor::Board {

// A null entry throws the same exception type as an index past the end, so callers have one
// failure to handle.
BoardView& BoardsCollectionView::Item(std::size_t boardIndex) const {
    BoardView* board = Boards.at(boardIndex);
    if (board == nullptr) {
        throw std::out_of_range("No board view at that index");
    }
    return *board;
}

// The return type is qualified because plain Item names the method above inside this class.
Board::Item* BoardsCollectionView::GetItemWithIndex(int32_t index) const {
    if (index < 0) {
        return nullptr;
    }
    for (const auto* board : Boards) {
        const auto cells = board != nullptr ? board->GetItems() : std::vector<Board::Item*>();
        const int32_t size = BoardView::BOARD_WIDTH * BoardView::BOARD_HEIGHT;
        if (index < size) {
            return static_cast<std::size_t>(index) < cells.size() ? cells[static_cast<std::size_t>(index)]
                                                                  : nullptr;
        }
        // A null board still uses up its 63 slots, so later boards keep their numbers. Index 70
        // becomes 7 here and picks cell 7 of board 1.
        index -= size;
    }
    return nullptr;
}

std::vector<Board::Item*> BoardsCollectionView::GetItems() const {
    std::vector<Board::Item*> cells;
    for (const auto* board : Boards) {
        if (board != nullptr) {
            const auto boardCells = board->GetItems();
            cells.insert(cells.end(), boardCells.begin(), boardCells.end());
        }
    }
    return cells;
}

const BoardView::NeighboursLookup& BoardsCollectionView::GetNeighbouringItemsLookup() {
    // Boards must be filled before the first call, as boards added later don't enter the lookup.
    if (!lookupBuilt_) {
        for (const auto* board : Boards) {
            if (board != nullptr) {
                built_.merge(board->GenerateNeighboursLookup());
            }
        }
        lookupBuilt_ = true;
    }
    return built_;
}

std::vector<Board::Item*> BoardsCollectionView::GetNeighbouringItems(const Board::Item& item) {
    const auto& lookup = GetNeighbouringItemsLookup();
    const auto found = lookup.find(&item);
    return found != lookup.end() ? found->second : std::vector<Board::Item*>();
}

BoardsScrollSnap* BoardsCollectionView::BoardsScroller() {
    if (boardsScroller_ == nullptr) {
        boardsScroller_ = GetComponentInChildren<BoardsScrollSnap>(true);
    }
    return boardsScroller_;
}

void BoardsCollectionView::ChangeBoard(int32_t target) {
    if (auto* scroller = BoardsScroller()) {
        scroller->ChangePage(target);
    }
}

int32_t BoardsCollectionView::GetActiveBoardIndex() {
    // Without a scroller, page 0 counts as the active one.
    const auto* scroller = BoardsScroller();
    return scroller != nullptr ? scroller->CurrentPage() : 0;
}

BoardView* BoardsCollectionView::GetActiveBoard() {
    const auto index = GetActiveBoardIndex();
    return index >= 0 && static_cast<std::size_t>(index) < Boards.size()
               ? Boards[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace Tarnwick::Quillmoor::Board
