#pragma once

#include "Common/Interfaces/IConverter.h"

namespace Tarnwick::Quillmoor::Migration {

// A step's pure rule: an input record in, an output record out, no storage touched.
// IMigrationCommand<> (no arguments) is one entry of the migration list.
template <class TInput = void, class TOutput = void>
class IMigrationCommand : public Tarnwick::Interfaces::IConverter<TInput, TOutput> {};

template <>
class IMigrationCommand<void, void> {
public:
    virtual ~IMigrationCommand() = default;
    virtual void Execute() = 0;

protected:
    IMigrationCommand() = default;
    IMigrationCommand(const IMigrationCommand&) = default;
    IMigrationCommand& operator=(const IMigrationCommand&) = default;
};

}  // namespace Tarnwick::Quillmoor::Migration
