#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/Teams/Gifting/IReadOnlyTeamsGiftingHelpRequest.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The requests of the player's team as one listing of the server gave them: at most one per member.
class IReadOnlyTeamsGiftingState {
public:
    using RequestPtr = std::shared_ptr<const IReadOnlyTeamsGiftingHelpRequest>;

    virtual ~IReadOnlyTeamsGiftingState() = default;

    [[nodiscard]] virtual const std::vector<RequestPtr>& HelpRequests() const = 0;

protected:
    IReadOnlyTeamsGiftingState() = default;
    IReadOnlyTeamsGiftingState(const IReadOnlyTeamsGiftingState&) = default;
    IReadOnlyTeamsGiftingState& operator=(const IReadOnlyTeamsGiftingState&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
