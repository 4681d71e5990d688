#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/PlayerProfile/PlayerProfileTypeDefitions.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// The player's own town name and avatar.
class IPlayerProfileController {
public:
    using NameDeclineReasonType = PlayerProfileTypeDefitions::NameDeclineReasonType;
    // Whether the name was taken, and why not: [None] for success or too few gems.
    using TownNameChangeResult = std::pair<bool, std::vector<NameDeclineReasonType>>;
    using Ct = Platform::Async::CancellationToken;

    virtual ~IPlayerProfileController() = default;

    // Raised with the avatar name once a picked avatar is stored.
    [[nodiscard]] virtual Platform::Event<std::string>& CurrentPlayerAvatarChanged() = 0;
    // The player's rename: checked against the local rules and the gem balance, then sent to the game
    // server; an accepted name is saved and paid for. A failed call (not a refusal) fails the task.
    virtual Platform::Async::Task<TownNameChangeResult> RequestTownNameChange(std::string townName,
                                                                              Ct ct) = 0;
    // Opens the rename screen; completes when it has closed.
    virtual Platform::Async::Task<> RequestRename(Ct ct) = 0;
    [[nodiscard]] virtual int32_t GetNameChangeCost() const = 0;
    // The local rules the name breaks; empty when it may be sent.
    [[nodiscard]] virtual std::vector<NameDeclineReasonType> ValidateName(const std::string& value) const = 0;
    // Lets the player pick an avatar; completes when the picker has closed.
    virtual Platform::Async::Task<> ChangePlayerAvatar(Ct ct) = 0;
    // The public record of the save; none while the save has no profile.
    [[nodiscard]] virtual PublicProfileOption GetCurrentPlayerProfile() const = 0;
    // Opens the profile screen; completes when it has closed.
    virtual Platform::Async::Task<> ShowPlayerProfile(Ct ct) = 0;
    // The first-time naming: the rename screen.
    virtual Platform::Async::Task<> RunFTUEFlow(Ct ct) = 0;

protected:
    IPlayerProfileController() = default;
    IPlayerProfileController(const IPlayerProfileController&) = default;
    IPlayerProfileController& operator=(const IPlayerProfileController&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
