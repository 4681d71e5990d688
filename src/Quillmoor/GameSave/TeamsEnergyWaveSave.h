#pragma once

#include <optional>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsEnergyWaveSave.h"

namespace Tarnwick::Quillmoor::Teams {

// "energyWaveSave" of the teams sub-save; members it does not know are kept and written back.
class TeamsEnergyWaveSave final : public IReadOnlyTeamsEnergyWaveSave {
public:
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> LastSeenDateTime() const override;
    // Stored as the time's ticks; none removes the member.
    void SetLastSeenDateTime(const Tarnwick::Common::Option<Platform::DateTime>& value);

    static const Platform::Json::ClassContract<TeamsEnergyWaveSave>& JsonContract();

private:
    std::optional<Platform::DateTime> lastSeenDateTime_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Teams
