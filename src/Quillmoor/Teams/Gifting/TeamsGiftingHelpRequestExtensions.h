#pragma once

#include "Quillmoor/Teams/Gifting/IReadOnlyTeamsGiftingHelpRequest.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

class TeamsGiftingHelpRequestExtensions {
public:
    TeamsGiftingHelpRequestExtensions() = delete;

    // Enough team mates have helped for the asker to claim the item.
    [[nodiscard]] static bool IsComplete(const IReadOnlyTeamsGiftingHelpRequest& request) {
        return static_cast<int64_t>(request.Helpers().size()) >= request.RequiredHelps();
    }
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
