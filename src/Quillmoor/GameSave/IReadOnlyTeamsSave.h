#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsEnergyWaveSave.h"
#include "Quillmoor/Teams/Gifting/Save/IReadOnlyTeamsGiftingSave.h"

namespace Tarnwick::Quillmoor::Teams {

// What features read of the Teams sub-save: which teams tutorials were shown, when the team feed was last
// seen, the player's gifting and the energy wave's part.
class IReadOnlyTeamsSave {
public:
    virtual ~IReadOnlyTeamsSave() = default;

    [[nodiscard]] virtual bool HasSeenTeamsTeaserTutorial() const = 0;
    [[nodiscard]] virtual bool HasSeenTeamsLaunchTutorial() const = 0;
    [[nodiscard]] virtual bool HasSeenTeamsIntroTutorial() const = 0;
    [[nodiscard]] virtual bool HasSeenTeamsSearchTutorial() const = 0;
    [[nodiscard]] virtual bool HasSeenTeamsCreateTutorial() const = 0;
    [[nodiscard]] virtual bool HasSeenTeamsManagementTutorial() const = 0;
    // UTC; none while the feed was never seen.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> TimelineMessagesLastSeen() const = 0;
    // None until a gifting command first ran.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const Gifting::IReadOnlyTeamsGiftingSave>>
    GiftingSave() const = 0;
    // None while "energyWaveSave" is absent.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyTeamsEnergyWaveSave>>
    EnergyWaveSave() const = 0;

protected:
    IReadOnlyTeamsSave() = default;
    IReadOnlyTeamsSave(const IReadOnlyTeamsSave&) = default;
    IReadOnlyTeamsSave& operator=(const IReadOnlyTeamsSave&) = default;
    IReadOnlyTeamsSave(IReadOnlyTeamsSave&&) = default;
    IReadOnlyTeamsSave& operator=(IReadOnlyTeamsSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
