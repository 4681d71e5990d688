#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/Migration/IMigrationCommand.h"

namespace Tarnwick::Quillmoor::Migration {

// The ordered migration list; an install remembers how far it got.
using MigrationCommandList = std::vector<std::shared_ptr<IMigrationCommand<>>>;

}  // namespace Tarnwick::Quillmoor::Migration
