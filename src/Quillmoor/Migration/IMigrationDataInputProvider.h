#pragma once

#include "Common/Interfaces/IProvider.h"

namespace Tarnwick::Quillmoor::Migration {

// Reads a step's input from the legacy preference keys and build resources.
template <class TInput>
class IMigrationDataInputProvider : public Tarnwick::Interfaces::IProvider<TInput> {};

}  // namespace Tarnwick::Quillmoor::Migration
