#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/GameSave/Commands/Discovery/ItemDiscoverySaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Discovery {

// Marks a level of an item chain discovered and new. The chain gets its record on first sight; the levels
// below the given one are filled with entries that are neither discovered nor new. A level of 0 or less
// only makes sure the record exists.
class DiscoverItemCommand final : public ItemDiscoverySaveCommandBase {
public:
    DiscoverItemCommand(std::string type, int32_t level);

protected:
    void Execute(::Tarnwick::Quillmoor::Items::ItemDiscoverySave& save) override;

private:
    std::string type_;
    int32_t level_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Discovery
