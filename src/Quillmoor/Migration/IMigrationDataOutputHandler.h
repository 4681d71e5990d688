#pragma once

namespace Tarnwick::Quillmoor::Migration {

// Writes a step's output back to the legacy preference keys.
template <class TOutput>
class IMigrationDataOutputHandler {
public:
    virtual ~IMigrationDataOutputHandler() = default;
    virtual void Save(TOutput output) = 0;

protected:
    IMigrationDataOutputHandler() = default;
    IMigrationDataOutputHandler(const IMigrationDataOutputHandler&) = default;
    IMigrationDataOutputHandler& operator=(const IMigrationDataOutputHandler&) = default;
};

}  // namespace Tarnwick::Quillmoor::Migration
