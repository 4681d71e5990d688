#pragma once

#include <utility>
#include <vector>

#include "Quillmoor/Teams/Gifting/IReadOnlyTeamsGiftingState.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

class TeamsGiftingState final : public IReadOnlyTeamsGiftingState {
public:
    explicit TeamsGiftingState(std::vector<RequestPtr> helpRequests)
        : helpRequests_(std::move(helpRequests)) {}

    [[nodiscard]] const std::vector<RequestPtr>& HelpRequests() const override { return helpRequests_; }

private:
    std::vector<RequestPtr> helpRequests_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
