/*
 * Converts a position local to one board into a global column, a log text and a JSON mapping. The
 * width comes from BoardController, so both agree on where the second board begins.
 */
#include "Quillmoor/Board/BoardPosition.h"

#include <fmt/format.h>

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Board/BoardController.h"

namespace Tarnwick::Quillmoor::Board {

// Column 2 on board 1 gives 2 + 7 * 1 = 9; on board 0 the local and global columns are equal.
int32_t BoardPosition::GlobalX() const {
    return x_ + BoardController::BOARD_WIDTH * boardIndex_;
}

// Board 1, column 2, row 3 reads "BoardPosition: BoardIndex=1, X=2, Y=3", with the local column,
// not the global one.
std::string BoardPosition::ToString() const {
    return "BoardPosition: " + fmt::format("{0}={1}, ", "BoardIndex", boardIndex_) +
           fmt::format("{0}={1}, ", "X", x_) + fmt::format("{0}={1}", "Y", y_);
}

const Platform::Json::ClassContract<BoardPosition>& BoardPosition::JsonContract() {
    using P = BoardPosition;
    static const auto contract = Platform::Json::ClassContract<P>()
                                     .Field("BoardIndex", &P::boardIndex_)
                                     .Field("X", &P::x_)
                                     .Field("Y", &P::y_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Board
