/*
 * Builds blank cell records for tests that load a board, and shortens the in-memory save
 * controller's name.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Quillmoor/Board/ItemDataVariables.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Board::Tests {

using Tarnwick::Quillmoor::Testing::MemorySaveController;

// Each slot gets a record of its own, so naming one leaves the others blank.
inline std::vector<std::shared_ptr<ItemDataVariables>> EmptyRecords(std::size_t count) {
    std::vector<std::shared_ptr<ItemDataVariables>> records;
    for (std::size_t i = 0; i < count; ++i) {
        records.push_back(std::make_shared<ItemDataVariables>());
    }
    return records;
}

}  // namespace Tarnwick::Quillmoor::Board::Tests
