#pragma once

#include <string>

#include "Quillmoor/Migration/IMigrationCommand.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// Release 0.16.0: a board keeps only its first "Backpack1"; every later one becomes an empty record.
class MigrateRemoveExcessBackpacks_0_16_0 final : public IMigrationCommand<std::string, std::string> {
public:
    // The "savedgame" text in, the new text (compact) out.
    std::string Execute(std::string boardState) override;
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
