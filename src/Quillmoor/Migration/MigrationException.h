#pragma once

#include <stdexcept>
#include <string>

namespace Tarnwick::Quillmoor::Migration {

// A legacy key or build resource that a migration step cannot read; the step stops and nothing of it is
// written.
class MigrationException : public std::runtime_error {
public:
    explicit MigrationException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tarnwick::Quillmoor::Migration
