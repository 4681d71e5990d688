#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Migration/IMigrationCommand.h"
#include "Quillmoor/Migration/IMigrationDataInputProvider.h"
#include "Quillmoor/Migration/IMigrationDataOutputHandler.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// The step's records, provider and handler live beside its rule.
struct MigrateDateTimeCultureInfoInput {
    int32_t MaxEnergy = 0;
    int32_t CurrentEnergy = 0;
};

struct MigrateDateTimeCultureInfoOutput {
    int32_t CurrentEnergy = 0;
    std::string LastEnergyTick;
    std::string LastTimeUseShop;
};

// Reads "max_energy" and "energy" (0 when absent).
class MigrateDateTimeCultureInfoInputProvider final
    : public IMigrationDataInputProvider<MigrateDateTimeCultureInfoInput> {
public:
    MigrateDateTimeCultureInfoInput Get() override;
};

// Dates written under a device culture cannot be read back reliably: both legacy dates are dropped, and the
// energy the player lost with the regeneration clock is made up by raising it to the maximum.
class MigrateDateTimeCultureInfo final
    : public IMigrationCommand<MigrateDateTimeCultureInfoInput, MigrateDateTimeCultureInfoOutput> {
public:
    MigrateDateTimeCultureInfoOutput Execute(MigrateDateTimeCultureInfoInput input) override;
};

// Writes "energy", "lastenti" and "lasttimeuseshop".
class MigrateDateTimeCultureInfoOutputHandler final
    : public IMigrationDataOutputHandler<MigrateDateTimeCultureInfoOutput> {
public:
    void Save(MigrateDateTimeCultureInfoOutput output) override;
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
