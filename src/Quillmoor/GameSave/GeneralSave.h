#pragma once

#include <cstdint>
#include <optional>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"

namespace Tarnwick::Quillmoor::GameSave {

// The player's core numbers: level, experience, energy and its maximum, coins, gems, the unlimited-energy
// effect, the energy regeneration clock and the first-run flag.
class GeneralSave : public IReadOnlyGeneralSave {
public:
    [[nodiscard]] int32_t Level() const override { return level_; }
    void SetLevel(int32_t value) { level_ = value; }
    [[nodiscard]] int32_t Experience() const override { return experience_; }
    void SetExperience(int32_t value) { experience_ = value; }
    [[nodiscard]] int32_t Energy() const override { return energy_; }
    void SetEnergy(int32_t value) { energy_ = value; }
    [[nodiscard]] int32_t MaxEnergy() const override { return maxEnergy_; }
    void SetMaxEnergy(int32_t value) { maxEnergy_ = value; }
    [[nodiscard]] int32_t Coins() const override { return coins_; }
    void SetCoins(int32_t value) { coins_ = value; }
    [[nodiscard]] int32_t Gems() const override { return gems_; }
    void SetGems(int32_t value) { gems_ = value; }

    // Stored as tick counts: reading gives UTC; writing keeps the ticks as they are (a local time is not
    // converted); none removes the member.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> UnlimitedEnergyEndTime() const override;
    void SetUnlimitedEnergyEndTime(const Tarnwick::Common::Option<Platform::DateTime>& value);
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> LastEnergyTickTime() const override;
    void SetLastEnergyTickTime(const Tarnwick::Common::Option<Platform::DateTime>& value);

    [[nodiscard]] bool HasInitialized() const override { return hasInitialized_; }
    void SetHasInitialized(bool value) { hasInitialized_ = value; }

    static const Platform::Json::ClassContract<GeneralSave>& JsonContract();

private:
    int32_t level_ = 0;
    int32_t experience_ = 0;
    int32_t energy_ = 0;
    int32_t maxEnergy_ = 0;
    int32_t coins_ = 0;
    int32_t gems_ = 0;
    std::optional<int64_t> unlimitedEnergyEndTime;
    std::optional<int64_t> lastEnergyTickTime;
    bool hasInitialized_ = false;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
