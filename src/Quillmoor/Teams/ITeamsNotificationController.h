#pragma once

#include "Platform/Reactive/IReadOnlyReactiveProperty.h"

namespace Tarnwick::Quillmoor::Teams {

// Pending team news as reactive flags, each heard at once on subscription; all false while teams are off or
// locked. Not bound until teams land.
class ITeamsNotificationController {
public:
    virtual ~ITeamsNotificationController() = default;

    // Any of the three below.
    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<bool>& HasPendingNotifications()
        const = 0;
    // A help request can be claimed.
    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<bool>&
    HasPendingGiftingNotifications() const = 0;
    // A wave to collect or to contribute to.
    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<bool>&
    HasPendingEnergyWaveNotifications() const = 0;
    // Unseen team timeline messages.
    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<bool>&
    HasPendingGeneralNotifications() const = 0;

protected:
    ITeamsNotificationController() = default;
    ITeamsNotificationController(const ITeamsNotificationController&) = default;
    ITeamsNotificationController& operator=(const ITeamsNotificationController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
