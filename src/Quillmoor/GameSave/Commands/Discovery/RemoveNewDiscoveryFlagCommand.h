#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/GameSave/Commands/Discovery/ItemDiscoverySaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Discovery {

// Clears the new mark of an item level once its item has been seen active on the board; the level stays
// discovered. A chain or level without an entry changes nothing and gets none.
class RemoveNewDiscoveryFlagCommand final : public ItemDiscoverySaveCommandBase {
public:
    RemoveNewDiscoveryFlagCommand(std::string type, int32_t level);

protected:
    void Execute(::Tarnwick::Quillmoor::Items::ItemDiscoverySave& save) override;

private:
    std::string type_;
    int32_t level_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Discovery
