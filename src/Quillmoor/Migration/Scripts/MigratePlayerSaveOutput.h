#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Migration::Scripts {

// The converted legacy state: a complete save document as JSON text.
struct MigratePlayerSaveOutput {
    std::string NewPlayerSaveJson;
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
