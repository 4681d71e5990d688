/*
 * Raises the stored energy to at least the maximum and blanks both legacy date keys, passing the
 * values from provider to command to handler.
 */
#include "Quillmoor/Migration/Scripts/MigrateDateTimeCultureInfo.h"

#include <algorithm>

#include "Platform/Engine/PlayerPrefs.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

using Platform::Engine::PlayerPrefs;

MigrateDateTimeCultureInfoInput MigrateDateTimeCultureInfoInputProvider::Get() {
    MigrateDateTimeCultureInfoInput input;
    input.MaxEnergy = PlayerPrefs::GetInt("max_energy", 0);
    input.CurrentEnergy = PlayerPrefs::GetInt("energy", 0);
    return input;
}

MigrateDateTimeCultureInfoOutput MigrateDateTimeCultureInfo::Execute(MigrateDateTimeCultureInfoInput input) {
    MigrateDateTimeCultureInfoOutput output;
    // The larger value wins, so energy above the maximum is not cut: with a maximum of 100, 30
    // becomes 100 and 130 stays 130.
    output.CurrentEnergy = std::max(input.MaxEnergy, input.CurrentEnergy);
    return output;
}

void MigrateDateTimeCultureInfoOutputHandler::Save(MigrateDateTimeCultureInfoOutput output) {
    PlayerPrefs::SetInt("energy", output.CurrentEnergy);
    // Execute never sets the two date texts, so both keys stay present but hold empty text.
    PlayerPrefs::SetString("lastenti", output.LastEnergyTick);
    PlayerPrefs::SetString("lasttimeuseshop", output.LastTimeUseShop);
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
