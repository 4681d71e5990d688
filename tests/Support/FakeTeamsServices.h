#pragma once

#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingFlowController.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsFlowController.h"

namespace Tarnwick::Quillmoor::Testing {

// Teams switched on, unlocked from player level 12.
class FakeTeams final : public Teams::ITeamsController {
public:
    [[nodiscard]] bool IsFeatureEnabled() const override { return true; }
    [[nodiscard]] bool IsFeatureUnlocked() const override { return playerLevel >= 12; }
    int playerLevel = 1;
};

// The teams screen closes as soon as it is shown; each showing's highlight is kept.
class FakeTeamsFlow final : public Teams::ITeamsFlowController {
public:
    Platform::Async::Task<> ShowTeamsUI(bool highlight, Platform::Async::CancellationToken /*ct*/) override {
        shown.push_back(highlight);
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<bool> shown;
};

class FakeGifting final : public Teams::Gifting::ITeamsGiftingController {
public:
    [[nodiscard]] bool IsFeatureEnabled() const override { return enabled; }
    Platform::Async::Task<bool> HasCurrentUserActiveHelpRequest(
        Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<bool>::FromResult(activeRequest);
    }
    bool enabled = true;
    bool activeRequest = false;
};

// The gifting popup answers `result` at once and counts its showings.
class FakeGiftingFlow final : public Teams::Gifting::ITeamsGiftingFlowController {
public:
    using Result = Teams::Gifting::TeamsGiftingFlowRequestPopupResult;
    Platform::Async::Task<Result> ShowTeamsGiftingPopup(Platform::Async::CancellationToken /*ct*/) override {
        ++shown;
        return Platform::Async::Task<Result>::FromResult(result);
    }
    int shown = 0;
    Result result = Result::None;
};

}  // namespace Tarnwick::Quillmoor::Testing
