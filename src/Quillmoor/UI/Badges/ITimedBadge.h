#pragma once

#include <functional>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::UI::Badges {

class IBadgeLoader;

// A timed advertisement beside the board and on the town map. A badge is the same badge only as the same
// object.
class ITimedBadge {
public:
    virtual ~ITimedBadge() = default;

    // When the badge's offer ends; also what orders the badges.
    [[nodiscard]] virtual Platform::DateTime Expiration() const = 0;
    // Sticky badges come before all others.
    [[nodiscard]] virtual bool IsSticky() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IBadgeLoader> BadgeLoader() const = 0;
    // What a tap does; none for a badge that takes no taps.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::function<void()>> BadgeClicked() const = 0;
};

}  // namespace Tarnwick::Quillmoor::UI::Badges
