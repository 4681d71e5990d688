#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Quillmoor/Board/FakeBoardSaveController.h"
#include "Quillmoor/Board/ItemDataVariables.h"

namespace Tarnwick::Quillmoor::Board::Tests {

inline std::vector<std::shared_ptr<ItemDataVariables>> EmptyRecords(std::size_t count) {
    std::vector<std::shared_ptr<ItemDataVariables>> records;
    for (std::size_t i = 0; i < count; ++i) {
        records.push_back(std::make_shared<ItemDataVariables>());
    }
    return records;
}

}  // namespace Tarnwick::Quillmoor::Board::Tests
