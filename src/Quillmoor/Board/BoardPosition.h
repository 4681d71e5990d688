#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Board {

// A cell given as board, the board's own column (0-6) and row (0-8); also read from configuration.
class BoardPosition {
public:
    BoardPosition() = default;
    BoardPosition(int32_t boardIndex, int32_t x, int32_t y) : boardIndex_(boardIndex), x_(x), y_(y) {}

    [[nodiscard]] int32_t BoardIndex() const { return boardIndex_; }
    [[nodiscard]] int32_t X() const { return x_; }
    [[nodiscard]] int32_t Y() const { return y_; }
    // Column across both boards.
    [[nodiscard]] int32_t GlobalX() const;

    [[nodiscard]] std::string ToString() const;
    friend bool operator==(const BoardPosition&, const BoardPosition&) = default;

    static const Platform::Json::ClassContract<BoardPosition>& JsonContract();

private:
    int32_t boardIndex_ = 0;
    int32_t x_ = 0;
    int32_t y_ = 0;
};

}  // namespace Tarnwick::Quillmoor::Board
